/*
 * Checks how the game window fits its view to a panel and how it reacts to menus and timer ticks.
 * A table of panel sizes is fed to FitViewToPanel. The fixture writes level files 1 and 3 through
 * ScratchDir, builds a real GameView, and drives it by dispatching events straight to the window.
 * TearDown force-closes the window and runs idle processing, so any window a test leaves behind
 * fails there.
 */
#include "GameView.h"
#include "TestSupport.h"
#include "ViewScale.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

TEST(ViewScale, FitsTheViewToThePanel)
{
    struct Case
    {
        int width, height;
        double scale;
        int originX, originY;
    };
    // The expected values fit a 2048 by 1024 view. The scale is the larger of width/2048 and
    // height/1024, and the overflow is split evenly between both sides. For 1280x800 the scale is
    // 800/1024 = 0.78125, the view becomes 1600 wide, and (1280 - 1600) / 2 = -160. For 1x1 the
    // scale 1/1024 makes the view 2 wide, and (1 - 2) / 2 = -0.5 rounds down to -1.
    const Case cases[] = {
        {1280, 640, 0.625, 0, 0},      // the default window shows the whole view
        {1280, 800, 0.78125, -160, 0}, // taller: the sides are cut off
        {1600, 640, 0.78125, 0, -80},  // wider: top and bottom are cut off
        {2048, 1024, 1.0, 0, 0},       {1, 1, 1.0 / 1024, -1, 0}, // floor of -0.5
    };
    for (const Case& c : cases)
    {
        const ViewScale fit = FitViewToPanel(c.width, c.height);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(fit.originX, c.originX) << c.width << "x" << c.height;
        EXPECT_EQ(fit.originY, c.originY) << c.width << "x" << c.height;
    }
}

class GameViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dir.WriteLevel(1, R"(<level width="1001"/>)");
        dir.WriteLevel(3, R"(<level width="1003"/>)");
        view = new GameView(); // a top-level window: the toolkit owns it
    }

    void TearDown() override
    {
        // Passing true makes the close non-vetoable; the window object is deleted only later,
        // during idle processing.
        view->Close(true);
        wxTheApp->ProcessIdle(); // deletes the destroyed window
        // Closing is never vetoed: the window is gone.
        EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
    }

    void SendMenu(int id)
    {
        // Builds the event a menu click would produce and runs it through the view's handlers, so
        // no menu has to be opened.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
    }

    ScratchDir dir;
    GameView* view = nullptr;
};

TEST_F(GameViewTest, MenusHoldTheirItems)
{
    wxMenuBar* bar = view->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Level");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Help");

    const wxMenuItem* exit = bar->FindItem(wxID_EXIT);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->GetItemLabel(), "E&xit\tAlt-X");
    EXPECT_EQ(exit->GetHelp(), "Quit this program");
    EXPECT_EQ(bar->GetMenu(0)->FindItem(wxID_EXIT), exit);

    const wxMenuItem* about = bar->FindItem(wxID_ABOUT);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->GetItemLabel(), "&About\tF1");
    EXPECT_EQ(about->GetHelp(), "Show about dialog");
    EXPECT_EQ(bar->GetMenu(2)->FindItem(wxID_ABOUT), about);

    wxMenu* levels = bar->GetMenu(1);
    // The level items are radio items numbered from 6999, so position 3 carries id 7002, and only
    // position 1 starts checked.
    ASSERT_EQ(levels->GetMenuItemCount(), 4u);
    for (int index = 0; index < 4; ++index)
    {
        const wxMenuItem* item = levels->FindItemByPosition(size_t(index));
        EXPECT_EQ(item->GetId(), 6999 + index);
        EXPECT_EQ(item->GetItemLabel(), wxString::Format("Level &%d", index));
        EXPECT_TRUE(item->IsRadio());
        EXPECT_EQ(item->GetHelp(), "");
        EXPECT_EQ(item->IsChecked(), index == 1);
    }
}

TEST_F(GameViewTest, LevelMenuSelectsTheLevel)
{
    // 7002 is 6999 + 3, which selects level 3; SetUp wrote that file with width 1003.
    SendMenu(7002);
    EXPECT_EQ(view->game.levelIndex, 3);
    EXPECT_EQ(view->game.currentLevel->width, 1003);
    // Level 2 has no file: the game stays where it is.
    SendMenu(7001);
    EXPECT_EQ(view->game.levelIndex, 3);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Failed to load level file: levels/level2.xml"), 1);
}

TEST_F(GameViewTest, StalledTimerAdvancesTheWorldByAtMostTheCap)
{
    // Stopping the timer keeps real ticks out of the test, and moving lastTickMs back 5000 ms
    // makes the next handled tick see five seconds pass.
    view->timer.Stop();
    view->lastTickMs -= 5000;
    wxTimerEvent tick(view->timer);
    view->ProcessWindowEvent(tick);
    // The intro countdown shows how far the world went: 0.2 s, not 5 s.
    EXPECT_NEAR(view->game.introTime, Game::INTRO_TIME - 0.2, 1e-3);
}

TEST_F(GameViewTest, PanelFillsTheClientArea)
{
    // Setting the client size and sending a size event lays the panel out over the client area.
    view->SetClientSize(1280, 640);
    view->SendSizeEvent();
    EXPECT_EQ(view->panel->GetSize(), view->GetClientSize());
    EXPECT_EQ(view->GetTitle(), "Orvanta");
    EXPECT_TRUE(view->timer.IsRunning());
    EXPECT_EQ(view->timer.GetInterval(), 16);
}
