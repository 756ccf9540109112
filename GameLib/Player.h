#pragma once

#include <wx/bitmap.h>

#include <cstdint>
#include <memory>

class wxDC;
class wxString;

/// Half of the player's 56 × 80 collision box, used by physics and by every contact rule.
constexpr int PLAYER_HALF_WIDTH = 28;
constexpr int PLAYER_HALF_HEIGHT = 40;

/// The character the user steers: a box moved by a held direction, a buffered
/// jump, gravity and collisions, drawn with a picture chosen by direction.
class Player
{
public:
    /// Run speed in px/s; there is no acceleration or friction.
    static constexpr double RUN_SPEED = 420;
    /// Upward speed given by a jump, px/s.
    static constexpr double JUMP_SPEED = 1550;
    /// How long a jump press is remembered, s.
    static constexpr double JUMP_BUFFER = 0.12;
    /// Grace time for jumping after leaving the ground, s.
    static constexpr double COYOTE_TIME = 0.08;

    Player() = default;

    /// Loads the pictures for a level: the footballs, or on level 3 the
    /// character picture and its mirror image.
    void LoadImagesForLevel(int32_t levelIndex);
    /// Loads "images/<fileName>"; null when it does not load.
    static std::shared_ptr<wxBitmap> LoadPlayerBitmap(const wxString& fileName);

    void Draw(wxDC& dc, double cameraX, double cameraY) const;

    /// Key codes are the toolkit's; nothing changes while frozen.
    void HandleKeyDown(int keyCode, bool frozen);
    void HandleKeyUp(int keyCode);

    /// One semi-implicit Euler step of dt seconds under gravity (px/s²).
    void Integrate(double dt, double gravity);

    void Stop()
    {
        vx = 0;
        vy = 0;
    }
    void SetOnGround(bool value);
    void SetPosition(double newX, double newY)
    {
        x = newX;
        y = newY;
    }

    double x = 256.0;
    double y = 256.0;
    double vx = 0;
    double vy = 0;
    int32_t direction = 0;
    bool onGround = false;
    double jumpBuffer = 0;
    double coyoteTime = 0;
    std::shared_ptr<wxBitmap> imageMid;
    std::shared_ptr<wxBitmap> imageLeft;
    std::shared_ptr<wxBitmap> imageRight;
    int32_t drawOffsetY = 0;
};
