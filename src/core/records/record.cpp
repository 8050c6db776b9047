/*
 * Moves records to and from a JSON tree, with one set of Transfer functions for both directions.
 * Document makes a context that holds the direction and a root RecordFields, and each member or
 * element gets a RecordFields of its own that points to its node and its parent. The context is
 * shared by the whole tree, which lets a record that several pointers share be written once and
 * joined again on reading. Anything that does not fit ends in a RecordError that names the place.
 */
#include "core/records/record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace quorral::inline core {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto IdMember = "$id";
constexpr auto ReferenceMember = "$ref";
/// Leaves room to add a waiting time to any date that was read.
constexpr int FirstAbsurdYear = 9000;

}

// State of one pass over a document. The RecordFields of that pass point to it, so it must outlive
// them.
struct RecordFields::Context {
    struct Shared {
        std::shared_ptr<void> record;
        // The pointer type it was read through. The record itself is held as void, so this is what
        // makes the later cast back valid.
        std::type_index type;
    };

    bool reading;
    // Ids by the address of the record, so the records must stay alive until the writing is done.
    std::map<const void*, int> written = {};
    std::map<int, Shared> read = {};
};

RecordFields::RecordFields(Context& context, Json& node, const RecordFields* parent,
                           std::string_view name)
    : _context(&context), _node(&node), _parent(parent), _name(name) {}

bool RecordFields::IsReading() const {
    return _context->reading;
}

bool RecordFields::IsNull() const {
    return _node->is_null();
}

void RecordFields::Transfer(bool& value) {
    if (!IsReading()) {
        *_node = value;
    } else if (_node->is_boolean()) {
        value = _node->get<bool>();
    } else {
        Fail("expected true or false");
    }
}

// Goes through 64 bits so that a number too large for an int is refused before the field changes,
// not cut off.
void RecordFields::Transfer(int& value) {
    std::int64_t wide = value;
    Transfer(wide);
    if (!std::in_range<int>(wide)) Fail("the number does not fit 32 bits");
    value = static_cast<int>(wide);
}

void RecordFields::Transfer(std::int64_t& value) {
    if (!IsReading()) {
        *_node = value;
        return;
    }
    if (!_node->is_number_integer()) Fail("expected a whole number");
    // The JSON library keeps large positive numbers as unsigned, and 9223372036854775808 would
    // turn negative in the conversion below.
    if (_node->is_number_unsigned() && !std::in_range<std::int64_t>(_node->get<std::uint64_t>())) {
        Fail("the number does not fit 64 bits");
    }
    value = _node->get<std::int64_t>();
}

void RecordFields::Transfer(float& value) {
    double wide = value;
    Transfer(wide);
    value = static_cast<float>(wide);
}

// Whole numbers are accepted as well, so a document may say 2 for 2.0.
void RecordFields::Transfer(double& value) {
    if (!IsReading()) {
        *_node = value;
    } else if (_node->is_number()) {
        value = _node->get<double>();
    } else {
        Fail("expected a number");
    }
}

void RecordFields::Transfer(std::string& value) {
    if (!IsReading()) {
        *_node = value;
    } else if (_node->is_string()) {
        value = _node->get<std::string>();
    } else if (_node->is_number_integer()) {
        // A formula that is just a number may be written without quotes.
        value = _node->dump();
    } else {
        Fail("expected a text");
    }
}

// Writing stores the value's text and stops there. Reading replaces that text with the document's
// and parses it, and the value changes only if that succeeds. A whole number without quotes also
// arrives here as text.
template <class T>
void RecordFields::TransferAsText(T& value, std::string_view kind) {
    std::string text = value.ToString();
    Transfer(text);
    if (!IsReading()) return;
    const auto parsed = T::Parse(text);
    if (!parsed) Fail(fmt::format("'{}' is not {}", text, kind));
    value = *parsed;
}

void RecordFields::Transfer(BigInt& value) {
    TransferAsText(value, "a whole number");
}

void RecordFields::Transfer(DateTime& value) {
    TransferAsText(value, "a date");
    Require(value < DateTime(FirstAbsurdYear, 1, 1), "the date is absurdly late");
}

void RecordFields::Transfer(TimeSpan& value) {
    TransferAsText(value, "a time span");
}

void RecordFields::Transfer(Document& value) {
    if (IsReading()) {
        // Copies the subtree, so the new document does not depend on the one being read.
        value = Document(*_node);
    } else {
        *_node = value.Tree();
    }
}

// Reads the numeric form of an enum or map key. Clamping changes exactly the numbers outside 32
// bits: 3000000000 becomes 2147483647, differs and is refused, so ToInt cannot throw.
int RecordFields::ParseNumber(const std::string& text) const {
    const auto number = BigInt::Parse(text);
    if (!number || *number != number->ToIntClamped()) Fail("unknown value '" + text + "'");
    return number->ToInt();
}

// The result points into this node and refers to this object as its parent. When writing, finish
// one member before asking for the next: an ordered JSON object may move its members as it grows.
std::optional<RecordFields> RecordFields::Member(std::string_view name) {
    const std::string key(name);
    // Indexing creates the member as null. An empty optional or pointer leaves it so, and reading
    // treats null like an absent member.
    if (!IsReading()) return RecordFields(*_context, (*_node)[key], this, name);

    // Noted before the lookup, so that a member that is null still counts as known in EndRecord.
    _describedNames.push_back(key);
    const auto member = _node->find(key);
    if (member == _node->end() || member->is_null()) return std::nullopt;
    return RecordFields(*_context, *member, this, name);
}

std::vector<std::string> RecordFields::MemberNames() const {
    std::vector<std::string> names;
    for (const auto& member : _node->items()) names.push_back(member.key());
    return names;
}

RecordFields RecordFields::Element(std::size_t index) {
    RecordFields element(*_context, (*_node)[index], this, {});
    element._index = index;
    return element;
}

// A node may already be an object here, with an id or a type in it that must not be wiped. A fresh
// node becomes an empty object, so that even a record without fields reads back as a record.
void RecordFields::BeginRecord() {
    if (_node->is_object()) return;
    if (IsReading()) Fail("expected a record");
    *_node = Json::object();
}

void RecordFields::EndRecord() const {
    if (!IsReading()) return;
    for (const auto& name : MemberNames()) {
        // The id is exempt because KeepShared asks for it only after the record has ended.
        if (name != IdMember && std::ranges::count(_describedNames, name) == 0) {
            LogWarning("{}: unknown member '{}'", Path(), name);
        }
    }
}

// Writing makes all elements at once, as nulls, so the list does not grow while they are filled.
// Reading returns the document's size in place of the one passed in.
std::size_t RecordFields::BeginList(std::size_t size) {
    if (!IsReading()) {
        *_node = Json::array_t(size);
    } else if (!_node->is_array()) {
        Fail("expected a list");
    }
    return _node->size();
}

bool RecordFields::WriteIdentity(const void* record) {
    const int nextId = static_cast<int>(_context->written.size()) + 1;
    // Inserts nothing for a record that is already there, and the entry keeps its first id. The
    // first record gets "$id" 1, and meeting it again writes "$ref" 1.
    const auto [entry, isFirst] = _context->written.emplace(record, nextId);
    (*_node)[isFirst ? IdMember : ReferenceMember] = entry->second;
    return isFirst;
}

// Null means that the node holds no reference and the caller must read a record. A reference works
// only after its record was read, and only through the same pointer type.
std::shared_ptr<void> RecordFields::FindShared(const std::type_info& type) {
    if (!_node->contains(ReferenceMember)) return nullptr;
    int id = 0;
    Add(ReferenceMember, id);
    const auto entry = _context->read.find(id);
    if (entry == _context->read.end() || entry->second.type != type) Fail("bad reference");
    return entry->second.record;
}

void RecordFields::KeepShared(std::shared_ptr<void> record, const std::type_info& type) {
    if (!_node->contains(IdMember)) return;
    int id = 0;
    Add(IdMember, id);
    // If an id occurs twice, the first record keeps it.
    _context->read.emplace(id, Context::Shared{std::move(record), type});
}

// Climbs the parents up to the name given to Read, as in "config.steps[2].id". The parents must
// therefore still exist when a child fails.
std::string RecordFields::Path() const {
    if (!_parent) return std::string(_name);
    if (_name.empty()) return fmt::format("{}[{}]", _parent->Path(), _index);
    return fmt::format("{}.{}", _parent->Path(), _name);
}

void RecordFields::Fail(const std::string& reason) const {
    throw RecordError(Path() + ": " + reason);
}

Document::Document(Json tree) : _tree(std::make_shared<Json>(std::move(tree))) {}

Document Document::Parse(std::string_view text) {
    try {
        return Document(ParseOrderedJson(text));
    } catch (const Json::exception& error) {
        // Callers then meet one type of error for malformed text and for data that does not fit.
        throw RecordError(error.what());
    }
}

// A document made without a tree counts as JSON null.
const Json& Document::Tree() const {
    static const Json nothing;
    return _tree ? *_tree : nothing;
}

std::string Document::ToJson() const {
    // Compact, on one line. Invalid UTF-8 is replaced, where the library's default would throw.
    return Tree().dump(-1, ' ', false, Json::error_handler_t::replace);
}

Document Document::Write(const std::function<void(RecordFields&)>& transfer) {
    Json tree;
    RecordFields::Context context{.reading = false};
    RecordFields root(context, tree, nullptr, {});
    transfer(root);
    return Document(std::move(tree));
}

void Document::Read(std::string_view name,
                    const std::function<void(RecordFields&)>& transfer) const {
    Json nothing;
    RecordFields::Context context{.reading = true};
    // The node is passed as mutable because writing needs that. In reading mode the fields only
    // look, which keeps the shared tree unchanged.
    RecordFields root(context, _tree ? *_tree : nothing, nullptr, name);
    transfer(root);
}

}
