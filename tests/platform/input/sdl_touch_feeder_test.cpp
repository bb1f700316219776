/*
 * Hands made-up SDL events to the touch feeder and checks the finger events that come out of the
 * input system. An event goes in through HandleSdlEvent, becomes a queued sample, and is reported
 * at the next runtime.Step(). On the way its position changes from SDL's top-left origin to a
 * bottom-left one, in pixels of the screen or of the view set on the feeder. Unless a test sets
 * another size, the screen is 540 x 960.
 */
#include "platform/input/sdl_touch_feeder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/finger_journal.h"
#include "platform/input/input_system.h"
#include "platform/runtime/runtime.h"

namespace {
using testing_support::FingerJournal;
using Lines = std::vector<std::string>;

// The default `which` of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks mouse events that SDL
// makes out of touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// x and y are fractions of the window from 0 to 1, with y pointing down, while the mouse helpers
// take pixels.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

class SdlTouchFeederTest : public ::testing::Test {
protected:
    // Ignores the result; tests that care whether an event was used call HandleSdlEvent directly.
    void Feed(const SDL_Event& e) { feeder.HandleSdlEvent(&e); }

    platform::Runtime runtime;
    platform::InputSystem& input = runtime.AddSystem<platform::InputSystem>();
    platform::SdlTouchFeeder feeder{input};
    FingerJournal journal{input};
};

TEST_F(SdlTouchFeederTest, LeftMouseButtonIsOneContactWithBottomLeftOrigin) {
    Feed(MouseMotion(5, 5));  // not held: no contact
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 900));
    runtime.Step();
    Feed(MouseMotion(140, 860));
    runtime.Step();
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 150, 850));
    runtime.Step();
    Feed(MouseMotion(5, 5));
    runtime.Step();
    // Heights are flipped on the 960 high screen: 900 becomes 60, 860 becomes 100 and 850 becomes
    // 110. The motions before the press and after the release leave no line.
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 100,60", "move 0 Moved 140,100", "up 0 Ended 150,110"}));
}

// SDL can report one touch as a mouse event too, and a mouse click as a touch. If these echoes
// were taken, a single tap would count as two contacts. A false result means the event was not
// used, and null is answered the same way.
TEST_F(SdlTouchFeederTest, OtherButtonsAndEchoesAreDropped) {
    SDL_Event right = MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
    SDL_Event mouseFromTouch = MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    SDL_Event touchFromMouse = FingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    EXPECT_FALSE(feeder.HandleSdlEvent(&right));
    EXPECT_FALSE(feeder.HandleSdlEvent(&mouseFromTouch));
    EXPECT_FALSE(feeder.HandleSdlEvent(&touchFromMouse));
    EXPECT_FALSE(feeder.HandleSdlEvent(nullptr));
    runtime.Step();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(SdlTouchFeederTest, TouchFingersAreScaledToTheScreenAndKeyedByFingerId) {
    Feed(FingerEvent(SDL_FINGERDOWN, 11, 0.25f, 0.75f));
    Feed(FingerEvent(SDL_FINGERDOWN, 12, 0.5f, 0.5f));
    runtime.Step();
    Feed(FingerEvent(SDL_FINGERMOTION, 12, 0.5f, 0.25f));
    Feed(FingerEvent(SDL_FINGERUP, 11, 0.25f, 0.75f));
    runtime.Step();
    // Finger 11 lands at 0.25 * 540 = 135 and (1 - 0.75) * 960 = 240. The lift of slot 0 is
    // reported before the move of slot 1, although the motion was fed first.
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 135,240", "down 1 Began 270,480", "up 0 Ended 135,240",
                                     "move 1 Moved 270,720"}));
}

TEST_F(SdlTouchFeederTest, WindowResizeSetsScreenSizeAndFocusLossCancelsContacts) {
    Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 1920));
    EXPECT_EQ(input.screenSize(), glm::vec2(1080, 1920));
    // Both contacts come after the resize, so they are measured on the new size: the mouse at the
    // bottom left gives (0, 0) and the finger at the top right (1080, 1920).
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 1920));
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 1.0f, 0.0f));
    runtime.Step();
    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Feed(MouseMotion(10, 10));  // the button counts as released after focus loss
    runtime.Step();
    EXPECT_EQ(journal.Take(), (Lines{"down 0 Began 0,0", "down 1 Began 1080,1920", "up 0 Cancelled 0,0",
                                     "up 1 Cancelled 1080,1920"}));
}

TEST_F(SdlTouchFeederTest, InAScreenViewTouchesAreMeasuredFromTheViewAndBarsActAtItsEdge) {
    // A 1000 x 700 window showing a 394 x 700 view in its middle (bars of 303 on each side).
    feeder.SetScreenView(platform::FitScreenView({1000, 700}, {0.5f, 0.5625f}));
    // With a view set, the feeder leaves the screen size alone, so the test sets it to match the
    // view.
    input.SetScreenSize({394, 700});
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 313, 680));  // 10 into the view, 20 above its bottom
    runtime.Step();
    Feed(MouseMotion(100, 350));  // over the left bar
    runtime.Step();
    // 900 - 303 = 597 lies beyond the view's width and is held at 394; the left bar gave 0 in the
    // same way.
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 900, 0));  // over the right bar, at the top
    runtime.Step();
    // Finger fractions refer to the whole window, not the view: 0.5 * 1000 - 303 = 197.
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    runtime.Step();
    Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1200, 700));
    EXPECT_EQ(input.screenSize(), glm::vec2(394, 700)) << "the view's owner sets the size";
    EXPECT_EQ(journal.Take(),
              (Lines{"down 0 Began 10,20", "move 0 Moved 0,350", "up 0 Ended 394,700", "down 0 Began 197,350"}));
}

}  // namespace
