/*
 * Lets the JSON field code handle engine values and enumerations as single fields. A custom field
 * type works on untyped pointers: Read sets a field from JSON and tells whether it could, and Copy
 * assigns one field to another. A FieldTypeOf specialisation pairs such an object with a named
 * FieldType, both built on the first call of Get and kept for the rest of the run. The macros
 * write these specialisations, which must be visible before a type is first used as a field.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "data/json/JToken.h"
#include "engine/core/Vec.h"
#include "engine/gui/Color.h"
#include "engine/gui/Rect.h"
#include "engine/gui/VecMath.h"

namespace engine::layout {

// The field type of a custom kind with a name for error texts.
inline ZOdirid::Data::Json::FieldType CustomKind(std::string name, const ZOdirid::Data::Json::CustomFieldType& custom) {
    ZOdirid::Data::Json::FieldType type{ZOdirid::Data::Json::FieldKind::Custom, std::move(name)};
    // Only the address is kept, so custom must outlive the returned type and its copies. The
    // specialisations ensure this by making both static.
    type.custom = &custom;
    return type;
}

// A copyable value read from JSON by a function.
template <class T>
class ValueFieldType final : public ZOdirid::Data::Json::CustomFieldType {
public:
    using Reader = bool (*)(T& value, const ZOdirid::Data::Json::JToken& json);
    explicit ValueFieldType(Reader read) : read_(read) {}

    // The cast is unchecked: target must point at a living T. On false, what the target holds is
    // up to the reader function.
    bool Read(void* target, const ZOdirid::Data::Json::JToken& json) const override {
        return read_(*static_cast<T*>(target), json);
    }
    // Assigns over an existing value, so both sides must already be constructed. For a shared_ptr
    // field the two then share one object.
    void Copy(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }

private:
    // Called without a null check, so a reader must be given.
    Reader read_;
};

// Vectors, rectangles and colours are written as arrays of numbers: [x, y], [x, y, z], [x, y, z, w],
// [x, y, width, height], [r, g, b] or [r, g, b, a].
bool ReadVec2(Vec2& value, const ZOdirid::Data::Json::JToken& json);
bool ReadVec3(Vec3& value, const ZOdirid::Data::Json::JToken& json);
bool ReadVec4(gui::Vec4& value, const ZOdirid::Data::Json::JToken& json);
bool ReadRect(gui::Rect& value, const ZOdirid::Data::Json::JToken& json);
bool ReadColor(gui::Color& value, const ZOdirid::Data::Json::JToken& json);

// An enumeration, written as the name of one of its values.
template <class E>
class EnumFieldType final : public ZOdirid::Data::Json::CustomFieldType {
public:
    // Only views of the names are kept, so their text must outlive this object, as string literals
    // do. The pairs themselves are copied, because an initializer list's array doesn't last beyond
    // the constructor call.
    EnumFieldType(std::initializer_list<std::pair<std::string_view, E>> names) : names_(names) {}

    // Names must match exactly, including case: where "Simple" is listed, "simple" is refused. A
    // refused value leaves the target unchanged.
    bool Read(void* target, const ZOdirid::Data::Json::JToken& json) const override {
        if (json.Type() != ZOdirid::Data::Json::JType::String) return false;
        const std::string text = json.AsString();
        // Searched in the order given, so if a name is listed twice the first entry wins. Two
        // names may stand for the same value.
        for (const auto& [name, value] : names_) {
            if (name == text) {
                *static_cast<E*>(target) = value;
                return true;
            }
        }
        return false;
    }
    void Copy(void* to, const void* from) const override { *static_cast<E*>(to) = *static_cast<const E*>(from); }

private:
    std::vector<std::pair<std::string_view, E>> names_;
};

}  // namespace engine::layout

namespace ZOdirid::Data::Json {

// To be used inside ZOdirid::Data::Json, since FieldTypeOf and FieldType are named without their
// namespace. The definition is removed again after its last use below, so it doesn't reach the
// files that include this one.
#define ENGINE_LAYOUT_VALUE_FIELD(Type, text, reader)                                    \
    template <>                                                                        \
    struct FieldTypeOf<Type> {                                                         \
        static const FieldType& Get() {                                                \
            static const ::engine::layout::ValueFieldType<Type> custom(&reader);       \
            static const FieldType type = ::engine::layout::CustomKind(text, custom);  \
            return type;                                                               \
        }                                                                              \
    };

// This line, for instance, makes FieldTypeOf<Vec2>::Get() return a type named "Vec2" whose values
// are read by ReadVec2.
ENGINE_LAYOUT_VALUE_FIELD(::engine::Vec2, "Vec2", ::engine::layout::ReadVec2)
ENGINE_LAYOUT_VALUE_FIELD(::engine::Vec3, "Vec3", ::engine::layout::ReadVec3)
ENGINE_LAYOUT_VALUE_FIELD(::engine::gui::Vec4, "Vec4", ::engine::layout::ReadVec4)
ENGINE_LAYOUT_VALUE_FIELD(::engine::gui::Rect, "Rect", ::engine::layout::ReadRect)
ENGINE_LAYOUT_VALUE_FIELD(::engine::gui::Color, "Color", ::engine::layout::ReadColor)

#undef ENGINE_LAYOUT_VALUE_FIELD

}  // namespace ZOdirid::Data::Json

// Declares an enumeration as a field type, at global scope after the enumeration:
//   ENGINE_ENUM_FIELD(engine::gui::ImageType, "ImageType", {"Simple", engine::gui::ImageType::Simple}, ...)
#define ENGINE_ENUM_FIELD(Enum, text, ...)                                                   \
    template <>                                                                              \
    struct ZOdirid::Data::Json::FieldTypeOf<Enum> {                                          \
        static const FieldType& Get() {                                                      \
            static const ::engine::layout::EnumFieldType<Enum> custom{__VA_ARGS__};          \
            static const FieldType type = ::engine::layout::CustomKind(text, custom);        \
            return type;                                                                     \
        }                                                                                    \
    };
