/*
 * Shows the demo dialog on a test stack and checks the group it opens and the messages it logs as
 * it appears, is overlaid and is covered. The fixture's constructor registers the component type,
 * parses the dialog from an inline layout and fills the static Demo; a test then calls Show and
 * looks in the captured log for exact texts. The second test empties Demo again before calling
 * Show, to reach the error path.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/ScreenTest.h"
#include "engine/gui/Text.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Template.h"
#include "support/LogCapture.h"
#include "ui/widgets/ActivePanelDialog.h"

using engine::LogLevel;

namespace {

// The demo set up on the test stack: the recording background "BG", then the dialog.
class ActivePanelDialogTest : public ui_test::ScreenTest {
protected:
    ActivePanelDialogTest() {
        engine::layout::ComponentTypes::Register<ActivePanelDialog>();
        const std::string text = R"({"layout": "template", "root": {"name": "Dialog", "rect": {},
            "components": [{"type": "ActivePanelDialog"}],
            "children": [{"name": "Id", "rect": {}, "components": [{"type": "Text"}]}]}})";
        ActivePanelDialog::Demo = {
            stack_, MakeTemplate("BG"),
            std::make_shared<engine::layout::Template>(
                engine::layout::LayoutReader::ReadTemplate({"UI/Dialog", "json", "Dialog.json", text}))};
    }

    // Level and whole text must both match, so the right message at another level does not count.
    bool Logged(LogLevel level, const std::string& message) const {
        for (const auto& entry : log_.Entries())
            if (entry.level == level && entry.message == message) return true;
        return false;
    }

    testing_support::LogCapture log_;
};

TEST_F(ActivePanelDialogTest, ShowOverlaysTheDemoAndTheDialogLogsWhatItHears) {
    auto group = ActivePanelDialog::Show(123, "args", &stack_->Owner());
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Items.size(), 2u);
    EXPECT_TRUE(Logged(LogLevel::Info, "对话款出现了,得分是123"));
    EXPECT_TRUE(Logged(LogLevel::Warning, " 活动对话框显示了 参数是 123 args Stack"));
    // Items follow the order of Demo, so index 1 is the dialog and its child 0 is the "Id" text.
    const std::string id = group->Items[1].Instance->Child(0)->GetComponent<engine::gui::Text>()->Content();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; "id:42" then leaves "42" for the number.
    ASSERT_EQ(id.rfind("id:", 0), 0u) << id;
    const int number = std::stoi(id.substr(3));
    EXPECT_TRUE(number >= 0 && number < 100) << id;

    stack_->Overlay({MakeTemplate("Tip")}, {});
    EXPECT_TRUE(Logged(LogLevel::Warning, "活动界面被叠加了"));
    // Checked before Cover is called, to show that an overlay alone does not count as covering.
    EXPECT_FALSE(Logged(LogLevel::Warning, "活动界面被覆盖了"));
    stack_->Cover({MakeTemplate("Board")}, false, {});
    EXPECT_TRUE(Logged(LogLevel::Warning, "活动界面被覆盖了"));
}

TEST_F(ActivePanelDialogTest, ShowWithoutTheDemoSetUpLogsAnError) {
    ActivePanelDialog::Demo = {};
    EXPECT_EQ(ActivePanelDialog::Show(1, "x", nullptr), nullptr);
    EXPECT_EQ(log_.Entries().size(), 1u);
    EXPECT_EQ(log_.Entries().front().level, LogLevel::Error);
}

}  // namespace
