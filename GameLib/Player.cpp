/*
 * Loads the player's pictures, draws the player relative to the camera, turns key presses into a
 * direction and a buffered jump, and advances the position by one step at a time. The key handlers
 * only set direction and jumpBuffer. Integrate consumes these together with onGround and
 * coyoteTime, which SetOnGround refreshes. Draw picks the left, right or middle picture from
 * direction and falls back to an ellipse the size of the collision box.
 */
#include "Player.h"

#include "ImageLoading.h"
#include "Item.h"

#include <wx/dc.h>
#include <wx/filename.h>

#include <algorithm>
#include <cmath>

namespace
{
const wxString IMAGES_DIR = "images";

// The level-3 character is scaled to this size and lifted so that its feet
// stand on the floor of the box: its top lands at y - 118, its bottom at y + 41.
constexpr int L3_WIDTH = 111;
constexpr int L3_HEIGHT = 159;
constexpr int L3_DRAW_OFFSET_Y = -39;

const wxColour FALLBACK_FILL(22, 62, 52);
const wxColour FALLBACK_OUTLINE(8, 28, 24);
constexpr int FALLBACK_OUTLINE_WIDTH = 2;

wxString ImagePath(const wxString& fileName)
{
    return wxFileName(IMAGES_DIR, fileName).GetFullPath();
}

bool Usable(const std::shared_ptr<wxBitmap>& image)
{
    return image && image->IsOk();
}

/// Rounds half away from zero to a device coordinate, safe for any value.
int RoundToDevice(double value)
{
    // Negative values are mirrored so that halves go away from zero: -2.5 gives -floor(3.0) = -3,
    // and 2.5 gives floor(3.0) = 3.
    return DeviceCoord(FloorToDevice(value < 0 ? -std::floor(-value + 0.5) : value + 0.5));
}
} // namespace

std::shared_ptr<wxBitmap> Player::LoadPlayerBitmap(const wxString& fileName)
{
    const wxImage image = ImageLoading::LoadImage(ImagePath(fileName));
    if (!image.IsOk())
        return nullptr;
    auto bitmap = std::make_shared<wxBitmap>(image);
    // A failed conversion also gives null, so callers only need to test for null.
    return bitmap->IsOk() ? bitmap : nullptr;
}

void Player::LoadImagesForLevel(int32_t levelIndex)
{
    if (levelIndex == 3)
    {
        // If this picture does not load, level 3 falls through to the football pictures.
        const wxImage picture = ImageLoading::LoadImage(ImagePath("playerL3.png"));
        if (picture.IsOk())
        {
            const wxImage scaled = picture.Scale(L3_WIDTH, L3_HEIGHT, wxIMAGE_QUALITY_HIGH);
            imageRight = std::make_shared<wxBitmap>(scaled);
            imageLeft = std::make_shared<wxBitmap>(scaled.Mirror(true));
            // Standing still shows the right-facing picture.
            imageMid = imageRight;
            drawOffsetY = L3_DRAW_OFFSET_Y;
            return;
        }
    }
    imageMid = LoadPlayerBitmap("footballMid.png");
    imageLeft = LoadPlayerBitmap("footballLeft.png");
    imageRight = LoadPlayerBitmap("footballRight.png");
    // Reset so that a level loaded after level 3 does not keep the lift.
    drawOffsetY = 0;
}

void Player::Draw(wxDC& dc, double cameraX, double cameraY) const
{
    // A missing facing picture leaves the middle one in use.
    const wxBitmap* current = imageMid.get();
    if (direction < 0 && Usable(imageLeft))
        current = imageLeft.get();
    if (direction > 0 && Usable(imageRight))
        current = imageRight.get();

    const int halfW = current ? current->GetWidth() / 2 : PLAYER_HALF_WIDTH;
    const int halfH = current ? current->GetHeight() / 2 : PLAYER_HALF_HEIGHT;
    const int drawX = RoundToDevice(x - halfW - cameraX);
    const int drawY = RoundToDevice(y - halfH - cameraY + drawOffsetY);

    // Only a valid picture is drawn; otherwise an outlined ellipse fills the 56 × 80 collision box
    // at the same corner.
    if (current && current->IsOk())
    {
        dc.DrawBitmap(*current, drawX, drawY, true);
        return;
    }
    dc.SetBrush(wxBrush(FALLBACK_FILL, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(FALLBACK_OUTLINE, FALLBACK_OUTLINE_WIDTH, wxPENSTYLE_SOLID));
    dc.DrawEllipse(drawX, drawY, 2 * PLAYER_HALF_WIDTH, 2 * PLAYER_HALF_HEIGHT);
}

void Player::HandleKeyDown(int keyCode, bool frozen)
{
    if (frozen)
        return;
    if (keyCode == WXK_SPACE)
        jumpBuffer = JUMP_BUFFER;
    else if (keyCode == WXK_LEFT)
        direction = -1;
    else if (keyCode == WXK_RIGHT)
        direction = +1;
}

void Player::HandleKeyUp(int keyCode)
{
    // Releasing a key clears direction only if that key set it. Hold left, press right, release
    // left: the player keeps running right.
    if ((keyCode == WXK_LEFT && direction == -1) || (keyCode == WXK_RIGHT && direction == +1))
        direction = 0;
}

void Player::SetOnGround(bool value)
{
    onGround = value;
    if (value)
        coyoteTime = COYOTE_TIME;
}

void Player::Integrate(double dt, double gravity)
{
    jumpBuffer = std::max(jumpBuffer - dt, 0.0);
    vx = direction * RUN_SPEED;
    coyoteTime = onGround ? COYOTE_TIME : std::max(coyoteTime - dt, 0.0);
    // The buffer is counted down before this test, so at 60 steps per second a press is honoured
    // for 7 steps (0.12 - 7/60 > 0).
    if (jumpBuffer > 0 && (onGround || coyoteTime > 0))
    {
        onGround = false;
        vy = -JUMP_SPEED;
        jumpBuffer = 0;
        // Both are emptied so that one press gives one jump, and no second jump is possible within
        // the grace time.
        coyoteTime = 0;
    }
    x += vx * dt;
    vy += gravity * dt;
    y += vy * dt; // the new vy: semi-implicit Euler
}
