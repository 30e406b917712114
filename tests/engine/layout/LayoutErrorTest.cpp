/*
 * Feeds faulty layout files to the loader and checks that the error names the file, the place
 * inside it and the fault. Each row of a table pairs the text of one file with the message it
 * should cause; the parameterised test writes that text as "UI/Bad.json", loads it and compares
 * the message in two parts, first the file, then what follows. A cycle between two templates has a
 * test of its own, because a row can write just a single file. Both tests use the fixture's
 * temporary assets directory and its two registered test components.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/res/AssetLoadError.h"

namespace {

// One row of the table. It holds plain pointers to string literals, which live as long as the
// program, so rows can be copied into the test parameters without owning anything.
struct ErrorCase {
    const char* what;
    const char* file;      // the whole text of "UI/Bad.json"
    // Compared as a prefix: a row may stop before the real message ends, as " is not valid JSON: "
    // does, and whatever comes after it goes unchecked.
    const char* message;   // what follows "The layout "UI/Bad" (<dir>/UI/Bad.json)"
};

// GoogleTest finds this function through the namespace of its argument when it prints a parameter.
// Without it a failing row would be shown as the raw bytes of three pointers.
void PrintTo(const ErrorCase& error, std::ostream* out) { *out << error.what; }

// Joins neighbouring string literals while compiling, so the argument has to be a literal and not
// a variable. TEMPLATE(R"({"name": "A"})") becomes {"layout": "template", "root": {"name": "A"}}.
// Commas and brackets inside the raw string belong to one token and do not split the macro
// argument.
#define TEMPLATE(root) R"({"layout": "template", "root": )" root "}"

// A node is named by its path from the root, so a child "Panel" of "Bad" reads "Bad/Panel".
// Components, children and list items count from 0: "item 1" is the second entry. A component goes
// by its index while its type is absent or unknown, and by its type name otherwise; a child goes
// by its index when it has no name or comes from a template. The row for a template node with
// "children" points at "UI/Bad" itself and still expects the complaint about members, so that
// check has to come before the one for cycles.
const ErrorCase kCases[] = {
    {"unknown component type",
     TEMPLATE(R"({"name": "Bad", "children": [{"name": "Panel", "components": [{"type": "Test.Nope"}]}]})"),
     ", node \"Bad/Panel\", component 0: the component type \"Test.Nope\" is unknown"},
    {"unknown field", TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"lable": "x"}}]})"),
     ", node \"Bad\", component \"Test.Probe\": there is no field \"lable\""},
    {"dangling node reference",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"target": "Bad/Nope"}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"target\" refers to \"Bad/Nope\", which is no node of the layout"},
    {"reference to a node without a fitting component",
     TEMPLATE(R"({"name": "Bad", "children": [{"name": "Empty", "components": [{"type": "Test.Probe", "fields": {"peer": "Bad"}}]}]})"),
     ", node \"Bad/Empty\", component \"Test.Probe\": the field \"peer\" refers to \"Bad\", which has no component the field can hold"},
    {"reference to a rectangle that is not there",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"area": "Bad"}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"area\" refers to \"Bad\", which has no component the field can hold"},
    {"dangling item of a reference list",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"peers": ["Bad", "Bad/Gone"]}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"peers\" item 1 refers to \"Bad/Gone\", which is no node of the layout"},
    {"missing referenced template",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"spawn": "UI/Missing"}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"spawn\" refers to \"UI/Missing\", which is no engine::layout::Template asset"},
    {"referenced path leaving the assets",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"spawns": ["../secret"]}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"spawns\" item 0: The resource path \"../secret\" climbs out of its directory with \"..\""},
    {"missing nested template", TEMPLATE(R"({"name": "Bad", "children": [{"template": "UI/Missing"}]})"),
     ", child 0 of node \"Bad\": the template \"UI/Missing\" does not exist"},
    {"integer field given text",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"count": "3"}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"count\" takes an Int32, not a string"},
    {"integer field given a fraction",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"count": 1.5}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"count\" takes an Int32, not the number 1.5"},
    {"vector of three numbers",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"offset": [1, 2, 3]}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"offset\" takes a Vec2, not an array"},
    {"colour of text", TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"tint": "red"}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"tint\" takes a Color, not a string"},
    {"unknown enumeration value",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"flavour": "Bitter"}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"flavour\" takes a Flavour, not a string"},
    {"wrong list item", TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"tags": ["a", 3]}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"tags\" item 1 takes a String, not the number 3"},
    {"reference given a number",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"peer": 3}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"peer\" takes a reference to layout_test::Probe, not the number 3"},
    {"reference list given an object",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Probe", "fields": {"peers": {}}}]})"),
     ", node \"Bad\", component \"Test.Probe\": the field \"peers\" takes a List<reference to layout_test::Probe>, not an object"},
    {"node flag of the wrong type", TEMPLATE(R"({"name": "Bad", "active": 1})"),
     ", node \"Bad\": the field \"active\" takes a Boolean, not the number 1"},
    {"rectangle member of the wrong type", TEMPLATE(R"({"name": "Bad", "rect": {"pivot": "centre"}})"),
     ", node \"Bad\", rect: the field \"pivot\" takes a Vec2, not a string"},
    {"unknown rectangle member", TEMPLATE(R"({"name": "Bad", "rect": {"width": 3}})"),
     ", node \"Bad\", rect: there is no field \"width\""},
    {"unknown node member", TEMPLATE(R"({"name": "Bad", "colour": [1, 1, 1]})"),
     ", node \"Bad\": a node has no member \"colour\""},
    {"children that are no array", TEMPLATE(R"({"name": "Bad", "children": {"name": "A"}})"),
     ", node \"Bad\": the member \"children\" takes an array, not an object"},
    {"node without name", TEMPLATE(R"({"name": "Bad", "children": [{"active": true}]})"),
     ", child 0 of node \"Bad\": the node has no \"name\""},
    {"component without type", TEMPLATE(R"({"name": "Bad", "components": [{"fields": {}}]})"),
     ", node \"Bad\", component 0: the component has no \"type\""},
    {"plain component switched off", TEMPLATE(R"({"name": "Bad", "components": [{"type": "Test.Plain", "enabled": false}]})"),
     ", node \"Bad\", component \"Test.Plain\": the component has no enabled flag to switch off"},
    {"template node with children",
     TEMPLATE(R"({"name": "Bad", "children": [{"template": "UI/Bad", "children": []}]})"),
     ", child 0 of node \"Bad\": a node made from a template takes no \"components\" or \"children\""},
    {"template containing itself", TEMPLATE(R"({"name": "Bad", "children": [{"template": "UI/Bad"}]})"),
     " contains itself: \"UI/Bad\" -> \"UI/Bad\""},
    {"stencil mask without a graphic",
     TEMPLATE(R"({"name": "Bad", "children": [{"name": "M", "components": [{"type": "Mask"}, {"type": "RectClipMask"}]}]})"),
     ", node \"Bad/M\", component \"Mask\": the node has no Graphic for it to work with"},
    {"raw image tiled a negative number of times",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "RawImage", "fields": {"uvRect": [0, 0, -2, 1]}}]})"),
     ", node \"Bad\", component \"RawImage\": the field \"uvRect\" takes no negative width or height"},
    {"tiled image with tiles of no size",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Image", "fields": {"pixelsPerUnitMultiplier": 0}}]})"),
     ", node \"Bad\", component \"Image\": the field \"pixelsPerUnitMultiplier\" takes a number above 0"},
    {"text fitted between sizes the wrong way round",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "Text", "fields": {"bestFit": true, "minSize": 30, "maxSize": 20}}]})"),
     ", node \"Bad\", component \"Text\": the field \"maxSize\" takes a size no smaller than \"minSize\""},
    {"mesh triangles that are not whole",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "MeshFilter", "fields": {"vertexCount": 3, "triangles": [0, 1]}}]})"),
     ", node \"Bad\", component \"MeshFilter\": the field \"triangles\" takes three vertex indices per triangle"},
    {"mesh triangle beyond the vertices",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "MeshFilter", "fields": {"vertexCount": 3, "triangles": [0, 1, 3]}}]})"),
     ", node \"Bad\", component \"MeshFilter\": the field \"triangles\" names a vertex beyond \"vertexCount\""},
    {"material with an unknown member",
     TEMPLATE(R"({"name": "Bad", "components": [{"type": "MeshRenderer", "fields": {"materials": [{"colour": [0, 0, 0]}]}}]})"),
     ", node \"Bad\", component \"MeshRenderer\": the field \"materials\" item 0 takes a Material, not an object"},
    {"text that is no JSON", "{\"layout\": ", " is not valid JSON: "},
    {"JSON that is no layout", R"({"totalLevelNum": 3})", " is not a layout file: it has no \"layout\" text"},
    {"scene file read as a template", R"({"layout": "scene", "roots": []})", " is a \"scene\" layout, not a template"},
    {"unknown top-level member", R"({"layout": "template", "root": {"name": "A"}, "roots": []})",
     ": a template layout has no member \"roots\""},
};

// WithParamInterface is mixed in instead of deriving from TestWithParam, because LayoutTest
// already is a testing::Test and a second Test base would make the class ambiguous.
class LayoutErrorTest : public layout_test::LayoutTest, public testing::WithParamInterface<ErrorCase> {};

// Runs once per row, each time with a new fixture and thus a new directory, so "UI/Bad.json" is
// the one file there. That is what makes "UI/Missing" a missing template in the rows that refer to
// it.
TEST_P(LayoutErrorTest, NamesTheFileTheNodeAndTheField) {
    Put("UI/Bad.json", GetParam().file);
    // Messages show the last part of the assets directory, not its full path. With a directory
    // whose last part is "tmp1" the expected start is: The layout "UI/Bad" (tmp1/UI/Bad.json).
    const std::string file = "The layout \"UI/Bad\" (" + dir_.Path().filename().string() + "/UI/Bad.json)";
    // Caught by hand because the text is needed, which EXPECT_THROW would not hand over. An
    // exception of another type passes this handler and GoogleTest reports it as a failure.
    try {
        Load("UI/Bad");
        // FAIL records the failure and returns from the test; it throws nothing that the handler
        // below would take for the expected error.
        FAIL() << "no error for " << GetParam().what;
    } catch (const engine::res::AssetLoadError& e) {
        const std::string message = e.what();
        // Checked apart from the rest, so that a failure shows whether the file or the fault was
        // named wrongly.
        EXPECT_EQ(message.substr(0, file.size()), file);
        // Takes as many characters as the row expects, starting right after the file part. For "
        // is not valid JSON: " that is 20 characters, and the detail behind them is ignored. The
        // whole message is printed on failure, so the ignored tail can still be read.
        EXPECT_EQ(message.substr(file.size(), std::string(GetParam().message).size()), GetParam().message) << message;
    }
}

// Makes one test per row and numbers them by position from 0, so number 0 is the unknown component
// type. A row inserted in the middle shifts the numbers of those after it, which matters to anyone
// who runs a single case by its number; adding at the end keeps them.
INSTANTIATE_TEST_SUITE_P(EveryFault, LayoutErrorTest, testing::ValuesIn(kCases));

using LayoutCycleTest = layout_test::LayoutTest;

// The two links of the ring are of different kinds: A nests B as a child node, while B merely
// refers to A in the template field "spawn". Both have to count when the loader looks for cycles,
// or this ring would go unnoticed.
TEST_F(LayoutCycleTest, CycleThroughTwoTemplatesNamesTheChainAndCachesNothing) {
    Put("UI/A.json", TEMPLATE(R"({"name": "A", "children": [{"template": "UI/B"}]})"));
    Put("UI/B.json", TEMPLATE(R"({"name": "B", "components": [{"type": "Test.Probe", "fields": {"spawn": "UI/A"}}]})"));
    try {
        Load("UI/A");
        FAIL();
    } catch (const engine::res::AssetLoadError& e) {
        // The chain starts at the path asked for and ends when that path turns up again, so "UI/A"
        // stands at both ends. Searching for the chain, instead of comparing the whole message,
        // leaves open which text comes before it.
        EXPECT_NE(std::string(e.what()).find("contains itself: \"UI/A\" -> \"UI/B\" -> \"UI/A\""), std::string::npos) << e.what();
    }
    // Entering the ring from the other side has to fail as well. Had the first attempt left a
    // half-built "UI/A" or "UI/B" in a cache, this load could find it there and succeed.
    EXPECT_THROW(Load("UI/B"), engine::res::AssetLoadError);
}

#undef TEMPLATE

}  // namespace
