/*
 * Reads JSON through nlohmann's SAX interface while counting depth. Members of the top-level
 * object that are scalars go into top.scalars. Arrays among them are named in top.arrays. Each
 * element of the array named `list` is built from its events into one Json, handed to `visit` with
 * its index, and then cleared. readJsonTopLevel runs the parse and tells a visitor's stop from a
 * parse failure through `stopped`.
 */
#include "JsonTopLevel.h"

#include <vector>

namespace Interchange {

namespace {

// The parse events of the text: depth 1 is the top-level object's members,
// depth 2 the elements of its arrays.
class TopLevelReader : public nlohmann::json_sax<Json> {
public:
    // Holds references only. `list`, `visit` and `top` must outlive the reader, as they do within
    // readJsonTopLevel.
    TopLevelReader(const std::string& list, const JsonElementVisit& visit, JsonTopLevel& top) : list(list), visit(visit), top(top) {}

    // Both a visitor's stop and a syntax error make sax_parse return false, so this flag tells
    // them apart.
    bool stopped = false;

    bool null() override { return value(Json()); }
    bool boolean(bool flag) override { return value(Json(flag)); }
    bool number_integer(number_integer_t number) override { return value(Json(number)); }
    bool number_unsigned(number_unsigned_t number) override { return value(Json(number)); }
    bool number_float(number_float_t number, const string_t&) override { return value(Json(number)); }
    bool string(string_t& text) override { return value(Json(std::move(text))); }
    // JSON text has no binary values, and one is taken as null.
    bool binary(binary_t&) override { return value(Json()); }

    bool start_object(std::size_t) override { return start(Json::object()); }
    bool start_array(std::size_t) override { return start(Json::array()); }
    bool end_object() override { return end(); }
    bool end_array() override { return end(); }

    // At depth 1 the name waits for its member's value or container. Inside an element it is the
    // key of the next insert. Keys elsewhere are not needed.
    bool key(string_t& name) override
    {
        if (depth == 1)
            member = name;
        else if (building())
            pendingKey = name;
        return true;
    }

    // Ends the parse with `stopped` still false, so the result is NotJson.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Inside an element of the array being handed over.
    bool building() const { return inList && depth >= 2; }

    bool start(Json container)
    {
        ++depth;
        if (depth == 1) {
            top.isObject = container.is_object();
            return true;
        }
        if (depth == 2) {
            // Only arrays are recorded, up to kMaxElementValues names. Objects at depth 2 are
            // passed over.
            if (container.is_array() && top.arrays.size() < kMaxElementValues)
                top.arrays.insert(member);
            inList = container.is_array() && member == list;
            return true;
        }
        // A container at depth 3 of the list is a new element, so the previous element's state is
        // reset before its first insert.
        if (depth == 3 && inList)
            startElement();
        // A null from `insert` is pushed too, so each `end` pops the entry of its own `start`.
        // Values inside a dropped container then find no parent.
        if (building())
            path.push_back(insert(std::move(container)));
        return true;
    }

    bool end()
    {
        if (building() && !path.empty())
            path.pop_back();
        const bool elementDone = inList && depth == 3;
        --depth;
        // Closing the member's array takes the reader back to the top level, so any later array
        // member starts anew.
        if (depth == 1)
            inList = false;
        // A finished element is handed over, and a false from the visitor stops the parse.
        return !elementDone || handOver();
    }

    bool value(Json scalar)
    {
        if (depth == 1) {
            // A repeated member overwrites the earlier one. Once the map is full, new names are
            // dropped.
            if (top.scalars.size() < kMaxElementValues)
                top.scalars[member] = std::move(scalar);
            return true;
        }
        if (!building())
            return true;
        // A scalar directly in the array is a whole element on its own, handed over at once.
        if (depth == 2) {
            startElement();
            insert(std::move(scalar));
            return handOver();
        }
        insert(std::move(scalar));
        return true;
    }

    void startElement()
    {
        element = Json();
        path.clear();
        values = 0;
    }

    // Puts a value where the element being built stands; null when the
    // element has grown beyond its limit (the value is then let go).
    Json* insert(Json value)
    {
        // Containers and scalars count alike. Past the limit, the element keeps what it had and is
        // handed over as not whole.
        if (++values > kMaxElementValues)
            return nullptr;
        // The first value is the element itself, either its outermost container or a lone scalar.
        if (values == 1) {
            element = std::move(value);
            return &element;
        }
        Json* parent = path.empty() ? nullptr : path.back();
        if (!parent)
            return nullptr;
        if (parent->is_array()) {
            parent->push_back(std::move(value));
            return &parent->back();
        }
        // A repeated key in an object replaces the earlier value.
        Json& slot = (*parent)[pendingKey];
        slot = std::move(value);
        return &slot;
    }

    bool handOver()
    {
        const bool whole = values <= kMaxElementValues;
        const bool goOn = visit(index++, element, whole);
        // Frees the element before the next one is built, so at most one is held.
        element = Json();
        stopped = !goOn;
        return goOn;
    }

    const std::string& list;
    const JsonElementVisit& visit;
    JsonTopLevel& top;
    std::size_t depth = 0;
    std::string member;
    bool inList = false;
    // The element being built, the path of containers to where the next
    // value goes, and the key it goes under.
    Json element;
    std::vector<Json*> path;
    std::string pendingKey;
    std::size_t values = 0;
    std::size_t index = 0;
};

} // namespace

JsonReadResult readJsonTopLevel(std::string_view text, const std::string& list, const JsonElementVisit& visit, JsonTopLevel& top)
{
    TopLevelReader reader(list, visit, top);
    if (Json::sax_parse(text, &reader))
        return JsonReadResult::Read;
    // A syntax error and a visitor's stop both end the parse early, and `stopped` says which one
    // it was.
    return reader.stopped ? JsonReadResult::Stopped : JsonReadResult::NotJson;
}

} // namespace Interchange
