// What Introspect() tells of each kind of object of the Secret Service.
#pragma once

#include "secrets/SecretBusTypes.h"

#include <QString>

QString interfaceXmlOf(SecretPaths::Object::Kind kind);
