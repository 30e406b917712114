#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/json/RawValue.h"
#include "data/mapper/ArrayMetadata.h"
#include "data/mapper/ExporterFunc.h"
#include "data/mapper/ImporterFunc.h"
#include "data/mapper/ObjectMetadata.h"
#include "data/mapper/PropertyMetadata.h"
#include "data/mapper/TypeOf.h"

namespace ZOdirid::Data::Json {

// Converts between values of program types and JSON text without building a document tree.
// Writing walks a value and its members and emits them through a JsonWriter; reading pulls tokens
// from a JsonReader and builds a value of the requested type member by member. What a type is and
// which members it has come from its description (TypeOf, MemberVisitor), looked at once per type
// and cached; how one scalar type converts into another comes from tables of functions that
// callers can extend. See TypeOf.h for the C++ types it maps.
//
// Any thread may call it: the shared writer and the caches are guarded by locks. The exporter and
// importer tables are not: register before concurrent use.
class JsonMapper {
public:
    // Everything is static; an instance holds nothing.
    JsonMapper() = default;

    // The JSON text of obj, compact or pretty-printed, written with the one shared writer. An
    // absent obj (an empty std::optional) throws std::invalid_argument "obj"; a value that is not
    // written as an object or an array fails with the writer's "Can't add a value here".
    template <class T>
    static std::string ToJson(const T& obj, bool pretty) {
        return ToJson(&obj, TypeOf<T>(), pretty);
    }
    // Writes obj into the caller's writer.
    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        WriteValue(&obj, TypeOf<T>(), writer, false, 0);
    }

    // Reads one value of type T; when there is nothing to read, T's default.
    template <class T>
    static T ToObject(std::string_view json) {
        JsonReader reader(json);
        return ToObject<T>(reader);
    }
    template <class T>
    static T ToObject(std::istream& reader) {
        JsonReader json_reader(reader);
        return ToObject<T>(json_reader);
    }
    template <class T>
    static T ToObject(JsonReader& reader) {
        T value{};
        ReadValue(TypeOf<T>(), reader, &value, 0);
        return value;
    }

    // Writes values of exactly type T with the exporter, replacing an earlier one. Strings,
    // numbers of the JSON kinds, bools, arrays, lists and dictionaries keep their own writing.
    template <class T>
    static void RegisterExporter(ExporterFunc<T> exporter) {
        RegisterExporter(typeid(T), [exporter = std::move(exporter)](const void* value, JsonWriter& writer) {
            exporter(*static_cast<const T*>(value), writer);
        });
    }
    // Converts JSON values held as TJson into TValue with the importer, replacing an earlier one.
    template <class TJson, class TValue>
    static void RegisterImporter(ImporterFunc<TJson, TValue> importer) {
        static_assert(IsJsonType<TJson>(), "a JSON value is held as std::int32_t, std::int64_t, std::uint64_t, "
                                           "float, double, std::string or bool");
        RegisterImporter(CustomImporters(), typeid(TJson), typeid(TValue),
                         [importer = std::move(importer)](const RawValue& input, void* value) {
                             *static_cast<TValue*>(value) = importer(std::get<TJson>(input));
                         });
    }
    // Empty the custom tables; the base exporters and importers stay.
    static void UnregisterExporters();
    static void UnregisterImporters();

private:
    using ExportersTable = std::unordered_map<std::type_index, ExporterFunc<>>;
    using ImportersTable = std::unordered_map<std::type_index, std::unordered_map<std::type_index, ImporterFunc<>>>;
    struct State;

    template <class TJson>
    static constexpr bool IsJsonType() {
        return []<class... Alternatives>(std::variant<Alternatives...>*) {
            return (std::is_same_v<TJson, Alternatives> || ...);
        }(static_cast<RawValue*>(nullptr));
    }

    static State& GetState();
    static ImportersTable& CustomImporters();

    static std::string ToJson(const void* obj, const MappedType& type, bool pretty);
    static void WriteValue(const void* obj, const MappedType& type, JsonWriter& writer, bool writer_is_private,
                           std::int32_t depth);
    static void WriteCollection(const void* obj, const CollectionType& type, JsonWriter& writer,
                                bool writer_is_private, std::int32_t depth);
    static void WriteDictionary(const void* obj, const DictionaryType& type, JsonWriter& writer,
                                bool writer_is_private, std::int32_t depth);
    static void WriteRecord(const void* obj, const MappedType& type, JsonWriter& writer, bool writer_is_private,
                            std::int32_t depth);
    static bool Export(const void* obj, const MappedType& type, JsonWriter& writer);

    // Reads the next value into value, an object of inst_type; false for none (nothing is set).
    static bool ReadValue(const MappedType& inst_type, JsonReader& reader, void* value, std::int32_t depth);
    // ReadValue, with none setting the default value.
    static void ReadInto(const MappedType& type, JsonReader& reader, void* value, std::int32_t depth);
    static void ImportValue(const MappedType& inst_type, const MappedType& value_type, JsonReader& reader,
                            void* value);
    static const ImporterFunc<>* FindImporter(const ImportersTable& table, const MappedType& json_type,
                                              const MappedType& value_type);
    static void ReadArray(const MappedType& inst_type, const MappedType& value_type, JsonReader& reader,
                          void* value, std::int32_t depth);
    static void ReadObject(const MappedType& inst_type, const MappedType& value_type, JsonReader& reader,
                           void* value, std::int32_t depth);
    static void ReadMember(const PropertyMetadata& property, JsonReader& reader, void* instance, std::int32_t depth);
    static void ReadEntry(const DictionaryType& type, const MappedType& element_type, const std::string& name,
                          JsonReader& reader, void* instance, std::int32_t depth);

    static const ArrayMetadata& AddArrayMetadata(const MappedType& type);
    static const ObjectMetadata& AddObjectMetadata(const MappedType& type);
    static const std::vector<PropertyMetadata>& AddTypeProperties(const MappedType& type);
    // The implicit conversion operator of t1 from t2, or null.
    static const ConvOp* GetConvOp(const MappedType& t1, const MappedType& t2);

    static void RegisterExporter(std::type_index type, ExporterFunc<> exporter);
    static void RegisterImporter(ImportersTable& table, std::type_index json_type, std::type_index value_type,
                                 ImporterFunc<> importer);
    static void RegisterBaseExporters(ExportersTable& table);
    static void RegisterBaseImporters(ImportersTable& table);
};

}  // namespace ZOdirid::Data::Json
