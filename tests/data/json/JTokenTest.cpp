/*
 * Checks what the token kinds have in common: strict, optional and defaulted reads, conversion
 * between kinds, equality and hashing, creation from C++ values, parsing entry points and written
 * text. Tokens are built through Make and used by way of the base pointer, so calls go through the
 * common interface and differ by the kind behind it. Larger sets of inputs sit in local tables
 * walked by a loop, with a label or the input text added to failure messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <optional>
#include <vector>

#include "data/json/JArray.h"
#include "data/json/JBool.h"
#include "data/json/JDouble.h"
#include "data/json/JFloat.h"
#include "data/json/JIndexOutOfRangeException.h"
#include "data/json/JInt.h"
#include "data/json/JInvalidTypeException.h"
#include "data/json/JLong.h"
#include "data/json/JNone.h"
#include "data/json/JNull.h"
#include "data/json/JObject.h"
#include "data/json/JString.h"
#include "support/ErrorText.h"
#include "support/TreeText.h"

namespace json = ZOdirid::Data::Json;

namespace json_model_test {
// The dotted name of this type is part of an expected error text, json_model_test.Stamp. Moving it
// into the unnamed namespace below, or renaming it, changes that text.
struct Stamp {
    int day = 0;
};
}  // namespace json_model_test
using json::JToken;
using json::JTokenPtr;
using json_test::ErrorText;
using json_test::TreeText;

namespace {

// Returns the base pointer whatever T is, so tokens of different kinds can share a table column
// and are tested through JToken's own interface.
template <class T, class... Args>
JTokenPtr Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// One missing conversion shows up in three ways: the As form throws and names the operation, kind
// and token name, the Get form gives an absent result, and the Opt form gives the caller's
// default.
TEST(JToken, KindsThatDoNotAnswerAFamilyThrowAbsentOrDefault) {
    const JTokenPtr missing = Make<json::JNone>("level");
    EXPECT_EQ(ErrorText([&] { missing->AsInt(); }), "Try to do AsInt() on None token! (name=\"level\")");
    EXPECT_FALSE(missing->GetInt());
    EXPECT_EQ(missing->OptInt(7), 7);

    const JTokenPtr flag = Make<json::JBool>(true);
    EXPECT_EQ(ErrorText([&] { flag->AsString(); }), "Try to do AsString() on Bool token! (name=\"\")");
    EXPECT_EQ(ErrorText([&] { flag->AsLong(); }), "Try to do AsLong() on Bool token! (name=\"\")");
    EXPECT_FALSE(flag->GetDouble());
    EXPECT_EQ(flag->OptFloat(2.5f), 2.5f);
    EXPECT_FALSE(flag->GetObject());

    const JTokenPtr null = Make<json::JNull>();
    EXPECT_EQ(ErrorText([&] { null->AsValue(); }), "Try to do AsValue() on Null token! (name=\"\")");
    EXPECT_EQ(ErrorText([&] { null->AsArray(); }), "Try to do AsArray() on Null token! (name=\"\")");
    EXPECT_EQ(ErrorText([&] { null->AsCollection(); }), "Try to do AsCollection() on Null token! (name=\"\")");
    EXPECT_FALSE(null->GetValue());
    EXPECT_EQ(null->OptString("d"), "d");

    const JTokenPtr number = Make<json::JInt>(5);
    EXPECT_EQ(ErrorText([&] { number->AsBool(); }), "Try to do AsBool() on Number token! (name=\"\")");
    EXPECT_EQ(ErrorText([&] { number->AsObject(); }), "Try to do AsObject() on Number token! (name=\"\")");
    // The strict form refuses a number although OptString can write one, as ValueTextAndOptString
    // shows with -5.
    EXPECT_EQ(ErrorText([&] { number->AsString(); }), "Try to do AsString() on Number token! (name=\"\")");
    EXPECT_FALSE(number->GetString());
    EXPECT_FALSE(number->GetBool());
}

TEST(JToken, OptFormsWithoutDefaultMakeFreshEmptyValues) {
    const JTokenPtr null = Make<json::JNull>();
    EXPECT_EQ(null->OptString(), "");
    const auto object = null->OptObject();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Count(), 0);
    // Two calls on the same null must give two different objects, so filling one default cannot
    // show up in another.
    EXPECT_NE(object, null->OptObject());
    EXPECT_EQ(null->OptArray()->Count(), 0);
    // When there is nothing to return and no default was given, the collection made is an array,
    // not an object.
    EXPECT_TRUE(null->OptCollection()->IsArray());
    const JTokenPtr array = Make<json::JArray>();
    // A token that is a collection is handed back itself instead of a new one.
    EXPECT_EQ(array->OptCollection(), array->AsCollection());
}

TEST(JToken, NumbersConvertAcrossKinds) {
    // Fractions are cut toward zero, not rounded down: 2.9 gives 2 and -2.9 gives -2.
    EXPECT_EQ(Make<json::JDouble>(2.9)->AsInt(), 2);
    EXPECT_EQ(Make<json::JDouble>(-2.9)->AsInt(), -2);
    // Narrowing a long keeps its low 32 bits. 4294967297 is 2^32 + 1, so 1 is left; integers wrap
    // where floating values are clamped.
    EXPECT_EQ(Make<json::JLong>(4294967297)->AsInt(), 1);
    EXPECT_EQ(Make<json::JInt>(-1)->AsLong(), -1);
    // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to the neighbour 16777216.
    EXPECT_EQ(Make<json::JInt>(16777217)->AsFloat(), 16777216.0f);
    // Widening keeps the float's rounding error, so the expected value is the widened 0.1f and not
    // the double 0.1.
    EXPECT_EQ(Make<json::JFloat>(0.1f)->AsDouble(), static_cast<double>(0.1f));
    EXPECT_EQ(Make<json::JDouble>(0.1)->AsFloat(), 0.1f);
    EXPECT_EQ(Make<json::JFloat>(-7.9f)->GetLong(), -7);
    EXPECT_EQ(Make<json::JInt>(3)->OptDouble(9), 3.0);
}

// Casting NaN or a number beyond the target's range to an integer is undefined in C++, so the
// conversion has to choose a result: zero for NaN, the nearest limit for the others.
TEST(JToken, NaNAndOutOfRangeNumbersConvertToDefinedValues) {
    const double nan = std::nan("");
    EXPECT_EQ(Make<json::JDouble>(nan)->AsInt(), 0);
    EXPECT_EQ(Make<json::JFloat>(std::nanf(""))->AsLong(), 0);
    EXPECT_EQ(Make<json::JDouble>(1e300)->AsInt(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Make<json::JDouble>(-1e300)->AsLong(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Make<json::JFloat>(3e9f)->AsInt(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Make<json::JDouble>(9.3e18)->AsLong(), std::numeric_limits<std::int64_t>::max());
    // This lies below the int minimum as a double, but cutting the fraction gives exactly that
    // minimum.
    EXPECT_EQ(Make<json::JDouble>(-2147483648.9)->AsInt(), std::numeric_limits<std::int32_t>::min());
    // Going to float, a value that is too large becomes infinity and is not clamped as it is for
    // integers.
    EXPECT_EQ(Make<json::JDouble>(1e300)->AsFloat(), std::numeric_limits<float>::infinity());
    // The value is slightly beyond the largest float but closer to it than to the next step, so it
    // rounds to that limit, not to infinity.
    EXPECT_EQ(Make<json::JDouble>(-3.4028235e38)->AsFloat(), -std::numeric_limits<float>::max());
    // NaN is unequal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Make<json::JDouble>(nan)->AsFloat()));
}

TEST(JToken, StringOptionsParseTheText) {
    const JTokenPtr twelve = Make<json::JString>("12");
    EXPECT_EQ(twelve->OptInt(0), 12);
    // Text is parsed in the Opt forms alone; Get and As still treat the token as a string and not
    // as a number.
    EXPECT_FALSE(twelve->GetInt());
    EXPECT_EQ(ErrorText([&] { twelve->AsInt(); }), "Try to do AsInt() on String token! (name=\"\")");
    const JTokenPtr fraction = Make<json::JString>("1.5");
    // "1.5" is not integer text, so the default 0 comes back; cutting the parsed number would have
    // given 1.
    EXPECT_EQ(fraction->OptInt(0), 0);
    EXPECT_EQ(fraction->OptFloat(0), 1.5f);

    // An absent expected value means the text does not parse for that type, so the caller's
    // default should come back.
    struct Case {
        const char* text;
        std::optional<std::int64_t> as_long;
        std::optional<double> as_double;
    };
    // Group commas are accepted for doubles but not for longs, and their spacing is not checked:
    // "1,2,3" reads as 123. A comma may not lead or follow the point. 9223372036854775808 is one
    // more than the largest signed long, so just the double reads it, and 1e400 exceeds a double
    // and gives the default, not infinity.
    const Case cases[] = {
        {" -7 ", -7, -7.0},          {"+3", 3, 3.0},
        {"1,234.5", std::nullopt, 1234.5}, {"1,2,3", std::nullopt, 123.0},
        {",5", std::nullopt, std::nullopt}, {"2e3", std::nullopt, 2000.0},
        {".5", std::nullopt, 0.5},   {"5.", std::nullopt, 5.0},
        {"1.5,0", std::nullopt, std::nullopt}, {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
        {"- 1", std::nullopt, std::nullopt}, {"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {"1e400", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const JTokenPtr text = Make<json::JString>(c.text);
        // No row expects -99 as a parsed value, so seeing it means the default was used.
        EXPECT_EQ(text->OptLong(-99), c.as_long.value_or(-99)) << c.text;
        EXPECT_EQ(text->OptDouble(-99), c.as_double.value_or(-99)) << c.text;
    }
    // 2147483648 is one above the int maximum. Parsed text that does not fit yields the default,
    // where a JDouble that large would be clamped.
    EXPECT_EQ(Make<json::JString>("2147483648")->OptInt(4), 4);
    // Likewise 1e39 exceeds a float and gives 4, not infinity.
    EXPECT_EQ(Make<json::JString>("1e39")->OptFloat(4), 4.0f);
    // Case and surrounding blanks are ignored, but a word other than true or false, such as "yes"
    // below, returns the default.
    EXPECT_TRUE(Make<json::JString>(" TrUe\t")->OptBool(false));
    EXPECT_FALSE(Make<json::JString>("false")->OptBool(true));
    EXPECT_TRUE(Make<json::JString>("yes")->OptBool(true));
}

TEST(JToken, AbsentStringIsWrittenAsNull) {
    // A JString can hold no text at all, which differs from holding an empty one.
    const auto absent = std::make_shared<json::JString>(std::nullopt);
    // AsString does not throw here and gives an empty text, so GetString or GetValue is needed to
    // tell the two states apart.
    EXPECT_EQ(absent->AsString(), "");
    EXPECT_FALSE(absent->GetString());
    EXPECT_EQ(absent->OptInt(3), 3);
    EXPECT_FALSE(absent->GetValue());
    auto array = std::make_shared<json::JArray>();
    array->Add(absent);
    EXPECT_EQ(array->ToString(), "[null]");
    EXPECT_FALSE(absent->Equals(json::JString("")));
}

TEST(JToken, ValueTextAndOptString) {
    // Standing alone, a bool is written with a capital; inside a container the JSON form is lower
    // case.
    EXPECT_EQ(Make<json::JBool>(true)->OptString("x"), "True");
    EXPECT_EQ(Make<json::JBool>(false)->ToString(), "False");
    EXPECT_EQ(Make<json::JInt>(-5)->OptString("x"), "-5");
    // A lone float 3 is written without a fraction, while the conformance table expects 3.0 inside
    // an array.
    EXPECT_EQ(Make<json::JFloat>(3.0f)->OptString(), "3");
    EXPECT_EQ(Make<json::JDouble>(1e20)->ToString(), "1E+20");
    // The exponent has a sign and at least two digits, hence E-05.
    EXPECT_EQ(Make<json::JDouble>(0.00001)->ToString(), "1E-05");
    EXPECT_EQ(Make<json::JDouble>(std::nan(""))->ToString(), "NaN");
    // A string's own text comes back raw; quotes and escapes are added when a container writes it.
    EXPECT_EQ(Make<json::JString>("a\"b")->ToString(), "a\"b");
    EXPECT_EQ(Make<json::JNull>()->ToString(), "null");
    EXPECT_EQ(Make<json::JNone>("x")->ToString(), "null");
    EXPECT_EQ(json::JLong::FromUnsigned(18446744073709551615u)->OptString(), "18446744073709551615");
}

TEST(JToken, ValueFamilyHoldsTheRawValue) {
    // std::get throws if the variant holds another type, so these lines check the stored type as
    // well as the value.
    EXPECT_EQ(std::get<std::int32_t>(Make<json::JInt>(4)->AsValue()), 4);
    EXPECT_EQ(std::get<std::string>(Make<json::JString>("s")->OptValue(true)), "s");
    EXPECT_EQ(std::get<bool>(*Make<json::JBool>(false)->GetValue()), false);
    // 2^63 does not fit a signed long, so the variant must hold the unsigned type.
    EXPECT_EQ(std::get<std::uint64_t>(json::JLong::FromUnsigned(1ull << 63)->AsValue()), 1ull << 63);
    EXPECT_EQ(std::get<std::int32_t>(Make<json::JNull>()->OptValue(std::int32_t{8})), 8);
}

TEST(JToken, UnsignedLongKeepsItsValue) {
    const auto big = json::JLong::FromUnsigned(18446744073709551615u);
    // The same 64 bits, all ones, read as signed give -1, and so do the low 32 bits in AsInt.
    // AsDouble uses the unsigned value.
    EXPECT_EQ(big->AsLong(), -1);
    EXPECT_EQ(big->AsInt(), -1);
    EXPECT_EQ(big->AsDouble(), 18446744073709551615.0);
    EXPECT_TRUE(big->Equals(*big->Copy()));
    // A signed -1 has the same bits but stands for another number, so the two must differ.
    EXPECT_FALSE(big->Equals(json::JLong(-1)));
}

TEST(JToken, EqualityByClassAndValue) {
    struct Case {
        const char* what;
        JTokenPtr a;
        JTokenPtr b;
        bool equal;
    };
    // Objects compare by identity, so one shared instance is needed for the row that expects an
    // object to equal itself.
    const JTokenPtr object = Make<json::JObject>();
    // Values must agree in class as well as content: int 1 differs from long 1 and from double 1.
    // Names play no part, as the two Nones show, and an empty pointer equals another empty pointer
    // but not a JNull.
    const Case cases[] = {
        {"int 1 and int 1", Make<json::JInt>(1), Make<json::JInt>(1), true},
        {"int 1 and long 1", Make<json::JInt>(1), Make<json::JLong>(1), false},
        {"int 1 and double 1", Make<json::JInt>(1), Make<json::JDouble>(1.0), false},
        {"float and double of the same value", Make<json::JFloat>(0.5f), Make<json::JDouble>(0.5), false},
        {"equal strings", Make<json::JString>("a"), Make<json::JString>("a"), true},
        {"strings compare exactly", Make<json::JString>("a"), Make<json::JString>("A"), false},
        {"bools", Make<json::JBool>(true), Make<json::JBool>(true), true},
        {"nulls", Make<json::JNull>(), Make<json::JNull>(), true},
        {"nones with different names", Make<json::JNone>("x"), Make<json::JNone>("y"), true},
        {"null and none", Make<json::JNull>(), Make<json::JNone>(), false},
        {"two empty objects", Make<json::JObject>(), Make<json::JObject>(), false},
        {"an object and itself", object, object, true},
        {"two empty pointers", nullptr, nullptr, true},
        {"an empty pointer and a null", nullptr, Make<json::JNull>(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JToken::Equals(c.a, c.b), c.equal) << c.what;
        // Equal tokens must also hash alike, or hashed lookups would miss them. The pointer tests
        // keep the row of two empty pointers from being dereferenced.
        if (c.a && c.b && c.equal) {
            EXPECT_EQ(c.a->GetHashCode(), c.b->GetHashCode()) << c.what;
        }
    }
    EXPECT_TRUE(*Make<json::JInt>(2) == json::JInt(2));
}

TEST(JToken, CreateMakesTheKindOfTheValue) {
    EXPECT_EQ(TreeText(JToken::Create(std::vector<int>{1, 2})), "[i1,i2]");
    // vector<bool> hands out proxy objects instead of bool references, so this checks that its
    // items still become bool tokens, inside a nested list.
    EXPECT_EQ(TreeText(JToken::Create(std::list<std::vector<bool>>{{true}, {}})), "[[true],[]]");
    // The C++ type decides the kind, not the size of the number: 5 would fit an int but becomes a
    // long.
    EXPECT_EQ(TreeText(JToken::Create(std::int64_t{5})), "l5");
    EXPECT_EQ(TreeText(JToken::Create(2.5f)), "f2.5");
    EXPECT_EQ(TreeText(JToken::Create(2.5)), "d2.5");
    EXPECT_EQ(TreeText(JToken::Create("text")), "'text'");
    EXPECT_EQ(TreeText(JToken::Create(std::string("s"))), "'s'");
    // Null text, an empty optional and an empty object pointer become null tokens; none of them is
    // an error.
    EXPECT_EQ(TreeText(JToken::Create(static_cast<const char*>(nullptr))), "null");
    EXPECT_EQ(TreeText(JToken::Create(nullptr)), "null");
    EXPECT_EQ(TreeText(JToken::Create(std::optional<int>())), "null");
    EXPECT_EQ(TreeText(JToken::Create(std::optional<double>(1.0))), "d1");
    EXPECT_EQ(TreeText(JToken::Create(std::shared_ptr<json::JObject>())), "null");
    const JTokenPtr same = Make<json::JInt>(1);
    // A value that already is a token passes through as the same pointer, with no copy made.
    EXPECT_EQ(JToken::Create(same), same);
}

TEST(JToken, CreateRefusesOtherTypesNamingThemDotted) {
    // Calls are wrapped in std::function so that lambdas with different bodies fit one table. In
    // the list row the error names UInt32, the item's type, which shows that conversion fails at
    // the item and not at the vector.
    const struct {
        const char* what;
        std::function<void()> create;
        const char* error;
    } cases[] = {
        {"16-bit integer", [] { JToken::Create(std::int16_t{1}); }, "Can not cast from Int16 to ZOdirid.Data.Json.JToken!"},
        {"character", [] { JToken::Create('c'); }, "Can not cast from Char to ZOdirid.Data.Json.JToken!"},
        {"unsigned item of a list", [] { JToken::Create(std::vector<unsigned>{1}); },
         "Can not cast from UInt32 to ZOdirid.Data.Json.JToken!"},
        {"record", [] { JToken::Create(json_model_test::Stamp{}); }, "Can not cast from json_model_test.Stamp to ZOdirid.Data.Json.JToken!"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorText(c.create), c.error) << c.what;
}

TEST(JToken, ParseFormsAndTheirDefaults) {
    // Blank text is not an error: the result is an empty pointer, which callers must test before
    // use.
    EXPECT_FALSE(JToken::Parse(""));
    EXPECT_FALSE(JToken::Parse("   "));
    EXPECT_FALSE(json::JObject::Parse(""));
    // Valid JSON of the wrong container kind also gives an empty pointer, where OptParse below
    // gives an empty object.
    EXPECT_FALSE(json::JObject::Parse("[1]"));
    EXPECT_EQ(json::JObject::OptParse("")->Count(), 0);
    EXPECT_EQ(json::JObject::OptParse("[1]")->Count(), 0);
    EXPECT_EQ(json::JObject::OptParse("{\"a\":1}")->Count(), 1);
    const auto fallback = std::make_shared<json::JObject>();
    // Malformed text would make Parse throw; OptParse turns that into the fallback.
    EXPECT_EQ(json::JObject::OptParse("{", fallback), fallback);
    EXPECT_EQ(json::JArray::Parse("[1,2]")->Count(), 2);
    EXPECT_FALSE(json::JArray::Parse("{}"));
    EXPECT_EQ(json::JArray::OptParse("nonsense")->Count(), 0);
    const auto array_fallback = std::make_shared<json::JArray>();
    EXPECT_EQ(json::JArray::OptParse("{}", array_fallback), array_fallback);
    const JTokenPtr token_fallback = Make<json::JNull>();
    // For JToken the fallback replaces a failure, not an empty result: blank text gives an empty
    // pointer even with a fallback supplied, while the broken "[" returns the fallback.
    EXPECT_FALSE(JToken::OptParse("", token_fallback));
    EXPECT_EQ(JToken::OptParse("[", token_fallback), token_fallback);
    EXPECT_EQ(ErrorText([] { JToken::Parse("true"); }), "Invalid token 'True' in input string");
}

TEST(JToken, FormattedTextNeedsAContainer) {
    // Formatted writing must start with an object or array, so a bare value throws although its
    // ToString works.
    EXPECT_EQ(ErrorText([] { json::JInt(1).ToFormatString(); }), "Can't add a value here");
    EXPECT_EQ(ErrorText([] { json::JNull().ToFormatString(); }), "Can't add a value here");
    // Nested levels are indented by one tab, and an empty object still puts its closing brace on a
    // line of its own.
    EXPECT_EQ(JToken::Parse("{\"a\":[1,{}]}")->ToFormatString(), "{\n\t\"a\": [\n\t\t1,\n\t\t{\n\t\t}\n\t]\n}");
}

// The numbers matter, since tokens are turned into enumerators by value: 2 becomes High.
enum class Level { Low = 1, High = 2 };

TEST(JToken, EnumsReadThroughTheirNumber) {
    EXPECT_EQ(Make<json::JInt>(2)->AsEnum<Level>(), Level::High);
    // The text "2" is accepted because the Opt form parses strings, as it does for integers.
    EXPECT_EQ(Make<json::JString>("2")->OptEnum(Level::Low), Level::High);
    EXPECT_EQ(Make<json::JNull>()->OptEnum(Level::Low), Level::Low);
}

}  // namespace
