/*
 * Converts between described C++ values and JSON in both directions, driven by MappedType
 * descriptions and untyped pointers. Writing goes from ToJson into WriteValue, which recurses
 * through collections, dictionaries and records and asks the exporter tables about other types.
 * Reading goes through ReadValue, which takes one token and hands scalars to ImportValue, arrays
 * to ReadArray and objects to ReadObject; the last two come back to it for nested values. Both
 * directions share one process-wide State with the conversion tables, the metadata caches and a
 * reusable writer, and look up custom table entries before base ones.
 */
#include "data/mapper/JsonMapper.h"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stdexcept>

#include "data/json/JsonException.h"
#include "data/json/NumberText.h"
#include "data/json/Wtf8.h"
#include "data/mapper/DateTimeText.h"
#include "data/mapper/DictionaryKey.h"
#include "data/mapper/MemberList.h"

namespace ZOdirid::Data::Json {

namespace {

// The outermost value written has depth 0 and each nested one adds 1, so a value at depth 100 is
// still handled and one at 101 throws. Reading counts in the same steps.
constexpr std::int32_t max_nesting_depth = 100;

// A metadata cache: read under a shared lock, added to under an exclusive one.
template <class Key, class Value>
struct Cache {
    // Entries are not erased or replaced, and a std::map leaves its nodes in place as it grows, so
    // a reference to an entry stays valid after the lock is released.
    std::map<Key, Value> entries;
    std::shared_mutex lock;
};

// The entry of the key, made by make when missing. When another thread added the key meanwhile, its
// entry stays and the one made here is dropped.
template <class Key, class Value, class Make>
const Value& Cached(Cache<Key, Value>& cache, const Key& key, Make make) {
    {
        const std::shared_lock read(cache.lock);
        if (const auto found = cache.entries.find(key); found != cache.entries.end()) return found->second;
    }
    // make runs with no lock held, because std::shared_mutex is not recursive and a make that came
    // back to this cache would block itself.
    Value made = make();
    const std::unique_lock write(cache.lock);
    return cache.entries.emplace(key, std::move(made)).first->second;
}

// The description of the C++ type of a token's value.
const MappedType& JsonTypeOf(const RawValue& raw) {
    return std::visit(
        [](const auto& value) -> const MappedType& {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                throw std::logic_error("A JSON value token carries no value");
            else
                return TypeOf<V>();
        },
        raw);
}

// The result points into raw, so it must be used before the reader moves on to another value.
const void* AddressOf(const RawValue& raw) {
    return std::visit([](const auto& value) -> const void* { return &value; }, raw);
}

// The value's text in messages.
std::string RawText(const RawValue& raw) {
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<V, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_floating_point_v<V>) {
                return NumberText::General(value, std::is_same_v<V, float> ? NumberText::kFloatDigits
                                                                           : NumberText::kDoubleDigits);
            } else if constexpr (std::is_integral_v<V>) {
                // The longest texts, those of the smallest int64 and the largest uint64, take 20
                // characters, so 24 are enough.
                char buffer[24];
                return std::string(buffer, std::to_chars(buffer, buffer + 24, value).ptr);
            } else {
                return std::string();
            }
        },
        raw);
}

// The token's integer as 64 bits (sign-extended), when it is an integer.
std::optional<std::uint64_t> IntegerBits(const RawValue& raw) {
    // Going through int64 keeps the sign: -1 as int32 becomes 0xFFFFFFFFFFFFFFFF, the same bits as
    // -1 read as int64.
    if (const auto* value = std::get_if<std::int32_t>(&raw)) return static_cast<std::uint64_t>(std::int64_t{*value});
    if (const auto* value = std::get_if<std::int64_t>(&raw)) return static_cast<std::uint64_t>(*value);
    if (const auto* value = std::get_if<std::uint64_t>(&raw)) return *value;
    return std::nullopt;
}

template <class T, class As>
ExporterFunc<> WriteAs() {
    return [](const void* value, JsonWriter& writer) { writer.Write(static_cast<As>(*static_cast<const T*>(value))); };
}

void WriteChar(const void* value, JsonWriter& writer) {
    std::string text;
    Wtf8::AppendCodeUnit(text, *static_cast<const char16_t*>(value));
    writer.Write(text);
}

void WriteDateTime(const void* value, JsonWriter& writer) {
    writer.Write(DateTimeText::Format(*static_cast<const std::chrono::system_clock::time_point*>(value)));
}

// std::in_range compares the mathematical values, so a lost sign is caught as well as a number
// that is too large: for uint8, 255 passes while 256 and -1 throw and leave the target unassigned.
template <class From, class To>
ImporterFunc<> RangeTested() {
    return [](const RawValue& input, void* value) {
        const From number = std::get<From>(input);
        if (!std::in_range<To>(number))
            throw std::overflow_error("Value was either too large or too small for " + TypeOf<To>().Name() + ".");
        *static_cast<To*>(value) = static_cast<To>(number);
    };
}

// For pairs where every From lies within the range of To, so no test is needed. int32 to float can
// still round: 16777217 becomes 16777216.
template <class From, class To>
ImporterFunc<> Converted() {
    return [](const RawValue& input, void* value) {
        *static_cast<To*>(value) = static_cast<To>(std::get<From>(input));
    };
}

// As the double's conversion to decimal: rounded to 15 significant digits.
void ImportDecimal(const RawValue& input, void* value) {
    // The way through text drops the binary error of the double: 0.1 is printed as 0.1 and parsed
    // again at the precision of long double, where a plain cast would carry the error over.
    char text[NumberText::kGeneralSize];
    const std::size_t length = NumberText::General(std::get<double>(input), NumberText::kDoubleDigits, text);
    std::from_chars(text, text + length, *static_cast<long double*>(value));
}

// Counts UTF-16 code units, since the target holds exactly one. A character from 0x10000 up needs
// two and is refused, as are an empty string and "ab". With a count of 1, the last character
// decoded is the only one.
void ImportChar(const RawValue& input, void* value) {
    const std::string& text = std::get<std::string>(input);
    std::size_t pos = 0;
    std::size_t units = 0;
    char32_t character = 0;
    while (pos < text.size()) {
        character = Wtf8::Decode(text, pos, true);
        units += character >= 0x10000 ? 2 : 1;
    }
    if (units != 1) throw std::invalid_argument("String must be exactly one character long.");
    *static_cast<char16_t*>(value) = static_cast<char16_t>(character);
}

void ImportDateTime(const RawValue& input, void* value) {
    *static_cast<std::chrono::system_clock::time_point*>(value) = DateTimeText::Parse(std::get<std::string>(input));
}

void SkipValue(JsonReader& reader) {
    // Counted, not recursive: the input's depth must not become the stack's.
    reader.Read();
    if (reader.Token() != JsonToken::ObjectStart && reader.Token() != JsonToken::ArrayStart) return;
    // For [1,{}] the count goes 1, 2, 1, 0 and the loop stops on the closing bracket, so the next
    // Read finds what follows the skipped value.
    std::size_t open = 1;
    while (open > 0 && reader.Read()) {
        const JsonToken token = reader.Token();
        if (token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) ++open;
        if (token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd) --open;
    }
}

// Where a value of the type goes: a nullable wrapper is made to hold a default value first.
void* Target(const MappedType& inst_type, void* value) {
    if (inst_type.Kind() != TypeKind::Nullable) return value;
    return static_cast<const NullableType&>(inst_type).Emplace(value);
}

// Resets a flag when the scope ends, also by an error.
class FlagScope {
public:
    // The flag must be false beforehand, because the destructor sets false and does not restore an
    // earlier value. ToJson makes a scope only on the path where writing is false.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

struct JsonMapper::State {
    State() {
        RegisterBaseExporters(base_exporters_table);
        RegisterBaseImporters(base_importers_table);
    }

    ExportersTable base_exporters_table;
    ExportersTable custom_exporters_table;
    ImportersTable base_importers_table;
    ImportersTable custom_importers_table;
    Cache<const MappedType*, ArrayMetadata> array_metadata;
    // Keyed by target type, then source type. An empty optional records that the pair has no
    // conversion, so the search is not repeated.
    Cache<std::pair<const MappedType*, const MappedType*>, std::optional<ConvOp>> conv_ops;
    Cache<const MappedType*, ObjectMetadata> object_metadata;
    Cache<const MappedType*, std::vector<PropertyMetadata>> type_properties;
    JsonWriter static_writer;
    std::mutex static_writer_lock;
};

// Built on first use, so the base tables are filled before a lookup can reach them. The language
// runs this initialisation once even when several threads arrive together.
JsonMapper::State& JsonMapper::GetState() {
    static State state;
    return state;
}

JsonMapper::ImportersTable& JsonMapper::CustomImporters() { return GetState().custom_importers_table; }

void JsonMapper::UnregisterExporters() { GetState().custom_exporters_table.clear(); }

void JsonMapper::UnregisterImporters() { GetState().custom_importers_table.clear(); }

// An empty nullable is refused only here at the top; nested ones are handled by WriteValue.
std::string JsonMapper::ToJson(const void* obj, const MappedType& type, bool pretty) {
    if (type.Kind() == TypeKind::Nullable && !static_cast<const NullableType&>(type).Value(obj))
        throw std::invalid_argument("obj");
    // An exporter that calls this while its thread holds the shared writer gets a writer of its own.
    thread_local bool writing = false;
    // std::mutex is not recursive, so a second lock by the same thread would hang, and the Reset
    // below would wipe the text of the outer call.
    if (writing) {
        JsonWriter writer;
        writer.SetPrettyPrint(pretty);
        WriteValue(obj, type, writer, true, 0);
        return writer.ToString();
    }
    State& state = GetState();
    const std::lock_guard lock(state.static_writer_lock);
    const FlagScope busy(writing);
    // Cleared at the start because a call that threw midway leaves its partial text in the shared
    // writer.
    state.static_writer.Reset();
    state.static_writer.SetPrettyPrint(pretty);
    WriteValue(obj, type, state.static_writer, true, 0);
    return state.static_writer.ToString();
}

// The kinds with a case in the switch return before Export is asked, so an exporter registered for
// one of them, such as std::string or double, is not used here. The remaining kinds try the
// exporters first, then an enumeration's number, and last the members of a record.
void JsonMapper::WriteValue(const void* obj, const MappedType& declared, JsonWriter& writer, bool writer_is_private,
                            std::int32_t depth) {
    const MappedType* type = &declared;
    if (type->Kind() == TypeKind::Nullable) {
        const auto& nullable = static_cast<const NullableType&>(*type);
        obj = nullable.Value(obj);
        type = &nullable.Underlying();
    }
    if (depth > max_nesting_depth)
        throw JsonException("Max allowed object depth reached while trying to export from type " + type->Name());
    if (obj == nullptr) return writer.Write(static_cast<const char*>(nullptr));
    switch (type->Kind()) {
        case TypeKind::String: return writer.Write(*static_cast<const std::string*>(obj));
        case TypeKind::Float: return writer.Write(*static_cast<const float*>(obj));
        case TypeKind::Double: return writer.Write(*static_cast<const double*>(obj));
        case TypeKind::Int32: return writer.Write(*static_cast<const std::int32_t*>(obj));
        case TypeKind::Bool: return writer.Write(*static_cast<const bool*>(obj));
        case TypeKind::Int64: return writer.Write(*static_cast<const std::int64_t*>(obj));
        case TypeKind::Array:
        case TypeKind::List:
            return WriteCollection(obj, static_cast<const CollectionType&>(*type), writer, writer_is_private, depth);
        case TypeKind::Dictionary:
            return WriteDictionary(obj, static_cast<const DictionaryType&>(*type), writer, writer_is_private, depth);
        default: break;
    }
    if (Export(obj, *type, writer)) return;
    if (type->Kind() == TypeKind::Enum) {
        const auto& enumeration = static_cast<const EnumType&>(*type);
        const std::uint64_t bits = enumeration.Bits(obj);
        const TypeKind underlying = enumeration.Underlying().Kind();
        // An int32 cannot hold the larger values of these underlying types, for example
        // 4000000000, so they go out as an unsigned 64-bit number. The other integer types fit an
        // int32.
        if (underlying == TypeKind::Int64 || underlying == TypeKind::UInt32 || underlying == TypeKind::UInt64)
            return writer.Write(bits);
        return writer.Write(static_cast<std::int32_t>(bits));
    }
    WriteRecord(obj, *type, writer, writer_is_private, depth);
}

void JsonMapper::WriteCollection(const void* obj, const CollectionType& type, JsonWriter& writer,
                                 bool writer_is_private, std::int32_t depth) {
    writer.WriteArrayStart();
    type.ForEach(obj, [&](const void* element) {
        WriteValue(element, type.Element(), writer, writer_is_private, depth + 1);
    });
    writer.WriteArrayEnd();
}

void JsonMapper::WriteDictionary(const void* obj, const DictionaryType& type, JsonWriter& writer,
                                 bool writer_is_private, std::int32_t depth) {
    writer.WriteObjectStart();
    type.ForEach(obj, [&](const void* key, const void* value) {
        writer.WritePropertyName(DictionaryKey::Text(type.KeyType(), key));
        WriteValue(value, type.Element(), writer, writer_is_private, depth + 1);
    });
    writer.WriteObjectEnd();
}

void JsonMapper::WriteRecord(const void* obj, const MappedType& type, JsonWriter& writer, bool writer_is_private,
                             std::int32_t depth) {
    const std::vector<PropertyMetadata>& properties = AddTypeProperties(type);
    writer.WriteObjectStart();
    for (const PropertyMetadata& property : properties) {
        const MemberInfo& member = property.Info;
        // Tested before the name is written, as a name without a value would break the JSON.
        if (!member.get) continue;
        writer.WritePropertyName(member.name);
        // get passes the value to a callback, so a computed value need only live for the length of
        // that call.
        member.get(obj, [&](const void* value) {
            WriteValue(value, *member.type, writer, writer_is_private, depth + 1);
        });
    }
    writer.WriteObjectEnd();
}

// Returns false when no exporter applies, which leaves the choice to WriteValue. The custom table
// is searched first, so a registered exporter overrides the base one for the same type. A type
// without an Id has no key to search by.
bool JsonMapper::Export(const void* obj, const MappedType& type, JsonWriter& writer) {
    if (!type.Id()) return false;
    const State& state = GetState();
    for (const ExportersTable* table : {&state.custom_exporters_table, &state.base_exporters_table}) {
        if (const auto found = table->find(*type.Id()); found != table->end()) {
            found->second(obj, writer);
            return true;
        }
    }
    return false;
}

// Consumes one token and the rest of the value it begins. False means that nothing was assigned:
// the token was null, the end of an array, or one that starts no value. Callers that must tell
// these apart look at reader.Token().
bool JsonMapper::ReadValue(const MappedType& inst_type, JsonReader& reader, void* value, std::int32_t depth) {
    reader.Read();
    const JsonToken token = reader.Token();
    // Tested before the depth, so an empty array at depth 100 can still close although an element
    // in it would be at 101.
    if (token == JsonToken::ArrayEnd) return false;
    // Only recursive types go this deep; the limit keeps hostile input from exhausting the stack.
    if (depth > max_nesting_depth)
        throw JsonException("Max allowed object depth reached while trying to import to type " + inst_type.Name());
    const bool nullable = inst_type.Kind() == TypeKind::Nullable;
    // inst_type is the declared type, needed for Target and for messages; value_type is what lies
    // inside a nullable and decides the conversion.
    const MappedType& value_type = nullable ? static_cast<const NullableType&>(inst_type).Underlying() : inst_type;
    switch (token) {
        case JsonToken::Null:
            if (inst_type.IsReference() || nullable) return false;
            throw JsonException("Can't assign null to an Instance of type " + inst_type.Name());
        case JsonToken::Double:
        case JsonToken::Float:
        case JsonToken::Int:
        case JsonToken::Long:
        case JsonToken::String:
        case JsonToken::Boolean: ImportValue(inst_type, value_type, reader, value); return true;
        case JsonToken::ArrayStart: ReadArray(inst_type, value_type, reader, value, depth); return true;
        case JsonToken::ObjectStart: ReadObject(inst_type, value_type, reader, value, depth); return true;
        default: return false;
    }
}

void JsonMapper::ReadInto(const MappedType& type, JsonReader& reader, void* value, std::int32_t depth) {
    // ReadValue leaves the target untouched when it returns false, so an old value has to be
    // cleared here for null.
    if (!ReadValue(type, reader, value, depth)) type.Reset(value);
}

// The first rule that applies ends the search: same type, custom importer, base importer,
// enumeration number, declared conversion. A custom importer can therefore replace a base one, but
// not the plain copy made when the token already has the target's type.
void JsonMapper::ImportValue(const MappedType& inst_type, const MappedType& value_type, JsonReader& reader,
                             void* value) {
    const RawValue& raw = reader.Value();
    const MappedType& json_type = JsonTypeOf(raw);
    const State& state = GetState();
    if (&value_type == &json_type) {
        if (json_type.Kind() == TypeKind::String)
            *static_cast<std::string*>(Target(inst_type, value)) = reader.TakeString();
        else
            std::visit([&](const auto& v) { *static_cast<std::decay_t<decltype(v)>*>(Target(inst_type, value)) = v; },
                       raw);
        return;
    }
    for (const ImportersTable* table : {&state.custom_importers_table, &state.base_importers_table}) {
        if (const ImporterFunc<>* importer = FindImporter(*table, json_type, value_type))
            return (*importer)(raw, Target(inst_type, value));
    }
    if (value_type.Kind() == TypeKind::Enum) {
        if (const std::optional<std::uint64_t> bits = IntegerBits(raw))
            return static_cast<const EnumType&>(value_type).SetBits(Target(inst_type, value), *bits);
    }
    if (const ConvOp* op = GetConvOp(value_type, json_type)) return (*op)(AddressOf(raw), Target(inst_type, value));
    throw JsonException("Can't assign value '" + RawText(raw) + "' (type " + json_type.Name() + ") to type " +
                        inst_type.Name());
}

// Looks up the token's type first and the target type second. The result points at the table's own
// entry and is valid only while that entry stays in the table.
const ImporterFunc<>* JsonMapper::FindImporter(const ImportersTable& table, const MappedType& json_type,
                                               const MappedType& value_type) {
    if (!value_type.Id()) return nullptr;
    const auto inner = table.find(*json_type.Id());
    if (inner == table.end()) return nullptr;
    const auto found = inner->second.find(*value_type.Id());
    return found == inner->second.end() ? nullptr : &found->second;
}

void JsonMapper::ReadArray(const MappedType& inst_type, const MappedType& value_type, JsonReader& reader,
                           void* value, std::int32_t depth) {
    const ArrayMetadata& metadata = AddArrayMetadata(value_type);
    if (!metadata.IsArray && !metadata.IsList)
        throw JsonException("Type " + inst_type.Name() + " can't act as an array");
    const auto& collection = static_cast<const CollectionType&>(value_type);
    // ElementType is filled for lists only, so an array is asked directly.
    const MappedType& element = metadata.IsArray ? collection.Element() : *metadata.ElementType;
    // The result of ReadValue must be tested before the token. After an inner array, as in
    // [[1],[2]], the token is ArrayEnd too, yet the element was read and the outer array goes on.
    const std::size_t count = collection.Fill(Target(inst_type, value), [&](void* item) {
        // A null element of a reference or nullable element type is added as absent: its default.
        return ReadValue(element, reader, item, depth + 1) || reader.Token() != JsonToken::ArrayEnd;
    });
    // Checked after filling, so the target has already been changed when this throws. [1,2] for a
    // length of 3 ends here.
    const std::optional<std::size_t> length = collection.FixedLength();
    if (length && count != *length)
        throw JsonException("Type " + inst_type.Name() + " holds exactly " + std::to_string(*length) + " elements");
}

void JsonMapper::ReadObject(const MappedType& inst_type, const MappedType& value_type, JsonReader& reader,
                            void* value, std::int32_t depth) {
    const ObjectMetadata& metadata = AddObjectMetadata(value_type);
    void* instance = Target(inst_type, value);
    // Clears earlier contents, so members that the JSON leaves out do not keep values from before.
    value_type.Reset(instance);
    while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
        const std::string name = reader.TakeString();
        // A declared member wins over a dictionary entry of the same name. Each branch that goes
        // on must consume the whole value, or the loop would take part of it for a property name.
        if (const auto found = metadata.Properties.find(name); found != metadata.Properties.end())
            ReadMember(found->second, reader, instance, depth);
        else if (metadata.IsDictionary)
            ReadEntry(static_cast<const DictionaryType&>(value_type), *metadata.ElementType, name, reader, instance,
                      depth);
        else if (reader.SkipNonMembers())
            SkipValue(reader);
        else
            throw JsonException("The type " + inst_type.Name() + " doesn't have the property '" + name + "'");
    }
}

// A value without a setter still goes through ReadInto, so it must convert to the member's type,
// and a mismatch throws just as for a writable member.
void JsonMapper::ReadMember(const PropertyMetadata& property, JsonReader& reader, void* instance, std::int32_t depth) {
    const auto fill = [&](void* slot) { ReadInto(*property.Type, reader, slot, depth + 1); };
    // Fields and writable properties take the value; a property without a setter reads it and drops it.
    if (property.Info.set)
        property.Info.set(instance, fill);
    else
        property.Info.scratch(fill);
}

// The key is set before the value is read, so a name that is no valid key throws first. With
// {"a":1,"a":2} the second Add returns false and this throws, whereas a repeated member name in
// ReadObject is simply set again.
void JsonMapper::ReadEntry(const DictionaryType& type, const MappedType& element_type, const std::string& name,
                           JsonReader& reader, void* instance, std::int32_t depth) {
    const bool added = type.Add(instance, [&](void* key, void* value) {
        DictionaryKey::Set(type.KeyType(), name, key);
        ReadInto(element_type, reader, value, depth + 1);
    });
    if (!added) throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
}

// Descriptions are cached by address, so a MappedType must live as long as the caches. A type that
// is neither array nor list is cached too, with both flags false, which ReadArray turns into an
// error.
const ArrayMetadata& JsonMapper::AddArrayMetadata(const MappedType& type) {
    return Cached(GetState().array_metadata, &type, [&] {
        ArrayMetadata metadata;
        metadata.IsArray = type.Kind() == TypeKind::Array;
        metadata.IsList = type.Kind() == TypeKind::List;
        if (metadata.IsList) metadata.ElementType = &static_cast<const CollectionType&>(type).Element();
        return metadata;
    });
}

const ObjectMetadata& JsonMapper::AddObjectMetadata(const MappedType& type) {
    return Cached(GetState().object_metadata, &type, [&] {
        ObjectMetadata metadata;
        metadata.IsDictionary = type.Kind() == TypeKind::Dictionary;
        if (metadata.IsDictionary) metadata.ElementType = &static_cast<const DictionaryType&>(type).Element();
        const MemberList members(type);
        // The MemberList is local to this call, so each MemberInfo is copied into the cached
        // metadata.
        for (const MemberInfo& member : members.Members())
            metadata.Properties.emplace(member.name, PropertyMetadata{member, member.is_field, member.type});
        return metadata;
    });
}

const std::vector<PropertyMetadata>& JsonMapper::AddTypeProperties(const MappedType& type) {
    return Cached(GetState().type_properties, &type, [&] {
        std::vector<PropertyMetadata> properties;
        const MemberList members(type);
        // Type stays null in these entries because WriteRecord uses the type inside Info;
        // ReadMember needs it and gets its entries from AddObjectMetadata.
        for (const MemberInfo& member : members.Members())
            properties.push_back(PropertyMetadata{member, member.is_field, nullptr});
        return properties;
    });
}

// t1 is the target and t2 the source, and only operators declared by the target are searched. The
// returned pointer refers to the cached entry, so it outlives the call.
const ConvOp* JsonMapper::GetConvOp(const MappedType& t1, const MappedType& t2) {
    const std::optional<ConvOp>& op = Cached(GetState().conv_ops, std::pair(&t1, &t2), [&]() -> std::optional<ConvOp> {
        const MemberList declared(t1);
        for (const MemberList::Conversion& conversion : declared.Operators())
            if (conversion.from == &t2) return conversion.op;
        return std::nullopt;
    });
    return op ? &*op : nullptr;
}

void JsonMapper::RegisterExporter(std::type_index type, ExporterFunc<> exporter) {
    GetState().custom_exporters_table[type] = std::move(exporter);
}

void JsonMapper::RegisterImporter(ImportersTable& table, std::type_index json_type, std::type_index value_type,
                                  ImporterFunc<> importer) {
    // Indexing creates the inner table on first use and replaces an importer already registered
    // for the pair.
    table[json_type][value_type] = std::move(importer);
}

// Covers types that WriteValue has no case for. The smaller integers widen to int32 without loss,
// while uint32 goes to uint64 because 4294967295 is beyond an int32.
void JsonMapper::RegisterBaseExporters(ExportersTable& table) {
    table.emplace(typeid(std::uint8_t), WriteAs<std::uint8_t, std::int32_t>());
    table.emplace(typeid(char16_t), &WriteChar);
    table.emplace(typeid(std::chrono::system_clock::time_point), &WriteDateTime);
    table.emplace(typeid(long double), WriteAs<long double, long double>());
    table.emplace(typeid(std::int8_t), WriteAs<std::int8_t, std::int32_t>());
    table.emplace(typeid(std::int16_t), WriteAs<std::int16_t, std::int32_t>());
    table.emplace(typeid(std::uint16_t), WriteAs<std::uint16_t, std::int32_t>());
    table.emplace(typeid(std::uint32_t), WriteAs<std::uint32_t, std::uint64_t>());
    table.emplace(typeid(std::uint64_t), WriteAs<std::uint64_t, std::uint64_t>());
}

// The first type is that of the token's value, and From in the factory must name the same one,
// since std::get throws for another alternative. A pair not listed, such as int64 to int32, has no
// base conversion and needs a custom importer or a declared operator.
void JsonMapper::RegisterBaseImporters(ImportersTable& table) {
    using std::int32_t;
    RegisterImporter(table, typeid(int32_t), typeid(std::uint8_t), RangeTested<int32_t, std::uint8_t>());
    RegisterImporter(table, typeid(int32_t), typeid(std::uint64_t), RangeTested<int32_t, std::uint64_t>());
    RegisterImporter(table, typeid(int32_t), typeid(std::int64_t), Converted<int32_t, std::int64_t>());
    RegisterImporter(table, typeid(int32_t), typeid(std::int8_t), RangeTested<int32_t, std::int8_t>());
    RegisterImporter(table, typeid(int32_t), typeid(std::int16_t), RangeTested<int32_t, std::int16_t>());
    RegisterImporter(table, typeid(int32_t), typeid(std::uint16_t), RangeTested<int32_t, std::uint16_t>());
    RegisterImporter(table, typeid(int32_t), typeid(std::uint32_t), RangeTested<int32_t, std::uint32_t>());
    RegisterImporter(table, typeid(int32_t), typeid(float), Converted<int32_t, float>());
    RegisterImporter(table, typeid(int32_t), typeid(double), Converted<int32_t, double>());
    RegisterImporter(table, typeid(double), typeid(long double), &ImportDecimal);
    // A number such as 3000000000 fits a uint32 but not an int32, hence this second route from
    // int64.
    RegisterImporter(table, typeid(std::int64_t), typeid(std::uint32_t), RangeTested<std::int64_t, std::uint32_t>());
    RegisterImporter(table, typeid(std::string), typeid(char16_t), &ImportChar);
    RegisterImporter(table, typeid(std::string), typeid(std::chrono::system_clock::time_point), &ImportDateTime);
}

}  // namespace ZOdirid::Data::Json
