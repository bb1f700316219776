#pragma once
// Every kind of object a level file may place (pickups, enemies, road switches, obstacles,
// ramps, drops, rails, speed pads, fail triggers), registered with the level loader. Call
// before level files are loaded: they are validated against these kinds.

namespace platform {
class GameObject;
}

namespace Game::Content {

void RegisterTrackContent();

// The player's ball as track content meets it: the ball object ("Ball" under the template
// root) carries a breaker, so breakable doors shatter for it, and the tag the advertisement
// trigger points look for (InterAdTriggerTarget).
void AddTrackAbilitiesToPlayerBall(platform::GameObject& playerBallRoot);

}  // namespace Game::Content
