// What Introspect() tells of each kind of object of the Secret Service.
#pragma once

#include "secrets/SecretBusTypes.h"

#include <QString>

QString introspectionOf(SecretPaths::Object::Kind kind);
