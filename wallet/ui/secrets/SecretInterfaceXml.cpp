/*
 * Holds the introspection XML of each kind of Secret Service object as raw string literals, and
 * builds the answer for one kind. Service, Collection and Item get their own interface followed by
 * the standard Properties interface. Session and Prompt get only their own interface. Unknown gets
 * an empty string. The argument types written here match the signatures that the provider's method
 * table checks, so that a client that reads this XML sends calls the provider accepts.
 */
#include "secrets/SecretInterfaceXml.h"

namespace {

// Appended only for Service, Collection and Item, the kinds that have rows in the provider's
// property table. Get and GetAll take the interface name first, so one object can hold properties
// of more than one interface.
const char* const kProperties = R"xml(<interface name="org.freedesktop.DBus.Properties">
<method name="Get"><arg name="interface" type="s" direction="in"/><arg name="name" type="s" direction="in"/><arg name="value" type="v" direction="out"/></method>
<method name="GetAll"><arg name="interface" type="s" direction="in"/><arg name="values" type="a{sv}" direction="out"/></method>
<method name="Set"><arg name="interface" type="s" direction="in"/><arg name="name" type="s" direction="in"/><arg name="value" type="v" direction="in"/></method>
<signal name="PropertiesChanged"><arg name="interface" type="s"/><arg name="changed" type="a{sv}"/><arg name="invalidated" type="as"/></signal>
</interface>
)xml";

// Each method's "in" argument types, read in order, make the signature that the method table
// expects: for example, OpenSession's s and v give "sv", and CreateCollection's a{sv} and s give
// "a{sv}s". The struct (oayays) is the session path, parameters, value and content type, the order
// that sealSecret fills.
const char* const kService = R"xml(<interface name="org.freedesktop.Secret.Service">
<method name="OpenSession"><arg name="algorithm" type="s" direction="in"/><arg name="input" type="v" direction="in"/><arg name="output" type="v" direction="out"/><arg name="result" type="o" direction="out"/></method>
<method name="CreateCollection"><arg name="properties" type="a{sv}" direction="in"/><arg name="alias" type="s" direction="in"/><arg name="collection" type="o" direction="out"/><arg name="prompt" type="o" direction="out"/></method>
<method name="SearchItems"><arg name="attributes" type="a{ss}" direction="in"/><arg name="unlocked" type="ao" direction="out"/><arg name="locked" type="ao" direction="out"/></method>
<method name="Unlock"><arg name="objects" type="ao" direction="in"/><arg name="unlocked" type="ao" direction="out"/><arg name="prompt" type="o" direction="out"/></method>
<method name="Lock"><arg name="objects" type="ao" direction="in"/><arg name="locked" type="ao" direction="out"/><arg name="prompt" type="o" direction="out"/></method>
<method name="GetSecrets"><arg name="items" type="ao" direction="in"/><arg name="session" type="o" direction="in"/><arg name="secrets" type="a{o(oayays)}" direction="out"/></method>
<method name="ReadAlias"><arg name="name" type="s" direction="in"/><arg name="collection" type="o" direction="out"/></method>
<method name="SetAlias"><arg name="name" type="s" direction="in"/><arg name="collection" type="o" direction="in"/></method>
<signal name="CollectionCreated"><arg name="collection" type="o"/></signal>
<signal name="CollectionDeleted"><arg name="collection" type="o"/></signal>
<signal name="CollectionChanged"><arg name="collection" type="o"/></signal>
<property name="Collections" type="ao" access="read"/>
</interface>
)xml";

// Label is readwrite because the property table gives it a setter. Created and Modified are read
// through one getter, so both report the same time.
const char* const kCollection = R"xml(<interface name="org.freedesktop.Secret.Collection">
<method name="Delete"><arg name="prompt" type="o" direction="out"/></method>
<method name="SearchItems"><arg name="attributes" type="a{ss}" direction="in"/><arg name="results" type="ao" direction="out"/></method>
<method name="CreateItem"><arg name="properties" type="a{sv}" direction="in"/><arg name="secret" type="(oayays)" direction="in"/><arg name="replace" type="b" direction="in"/><arg name="item" type="o" direction="out"/><arg name="prompt" type="o" direction="out"/></method>
<signal name="ItemCreated"><arg name="item" type="o"/></signal>
<signal name="ItemDeleted"><arg name="item" type="o"/></signal>
<signal name="ItemChanged"><arg name="item" type="o"/></signal>
<property name="Items" type="ao" access="read"/>
<property name="Label" type="s" access="readwrite"/>
<property name="Locked" type="b" access="read"/>
<property name="Created" type="t" access="read"/>
<property name="Modified" type="t" access="read"/>
</interface>
)xml";

// Attributes and Label are the item's two readwrite properties, each with a setter in the property
// table. The rest are read-only.
const char* const kItem = R"xml(<interface name="org.freedesktop.Secret.Item">
<method name="Delete"><arg name="Prompt" type="o" direction="out"/></method>
<method name="GetSecret"><arg name="session" type="o" direction="in"/><arg name="secret" type="(oayays)" direction="out"/></method>
<method name="SetSecret"><arg name="secret" type="(oayays)" direction="in"/></method>
<property name="Locked" type="b" access="read"/>
<property name="Attributes" type="a{ss}" access="readwrite"/>
<property name="Label" type="s" access="readwrite"/>
<property name="Created" type="t" access="read"/>
<property name="Modified" type="t" access="read"/>
</interface>
)xml";

// Close is the session's only method. No Properties interface is appended for it.
const char* const kSession = R"xml(<interface name="org.freedesktop.Secret.Session">
<method name="Close"/>
</interface>
)xml";

// Completed carries the dismissed flag and then the result variant, the order in which
// CSecretPrompts::complete writes them.
const char* const kPrompt = R"xml(<interface name="org.freedesktop.Secret.Prompt">
<method name="Prompt"><arg name="window-id" type="s" direction="in"/></method>
<method name="Dismiss"/>
<signal name="Completed"><arg name="dismissed" type="b"/><arg name="result" type="v"/></signal>
</interface>
)xml";

} // namespace

QString interfaceXmlOf(SecretPaths::Object::Kind kind)
{
    using Object = SecretPaths::Object;
    // Each literal ends in a newline, so the concatenated interfaces stay on separate lines. For
    // example, Service gives the kService text followed by the kProperties text.
    switch (kind) {
    case Object::Service:
        return QLatin1String(kService) + QLatin1String(kProperties);
    case Object::Collection:
        return QLatin1String(kCollection) + QLatin1String(kProperties);
    case Object::Item:
        return QLatin1String(kItem) + QLatin1String(kProperties);
    case Object::Session:
        return QLatin1String(kSession);
    case Object::Prompt:
        return QLatin1String(kPrompt);
    // Unknown falls through to the empty string below, and so does any value outside the listed
    // cases.
    case Object::Unknown:
        break;
    }
    return QString();
}
