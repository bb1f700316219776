#pragma once
// ComManager: reports each stretch of play to the studio's service. One per process, kept
// across scene loads; a second one removes itself and the first keeps its own start time.
//
// While "mt_enable_com_manager" (default true) is on: focus gained restarts the stretch;
// focus lost posts the milliseconds since the last start (unscaled game time, truncated to
// 32 bits) to the play-time endpoint. Quitting while focused ends the stretch the same way
// (a desktop window that closes never loses focus first).
//
// Body members, in order, all texts: app_id, player_id, milli_seconds, os_type ("android"),
// version (the application's version text).

#include <memory>
#include <string>

#include "analytics/studio/studio_service.h"
#include "platform/scene/component.h"

namespace Game {

// The play-time body.
struct SendData {
    std::string app_id;
    std::string player_id;
    std::string milli_seconds;
    std::string os_type;
    std::string version;

    std::string ToJson() const;
};

class ComManager : public platform::Component {
public:
    static constexpr const char* OsTypeAndroid = "android";
    static constexpr const char* OsTypeIos = "ios";

    // Becomes the instance (or removes itself when there is one already); creates the player
    // id when the install has none.
    void Init(std::shared_ptr<const StudioService> service);

    ~ComManager() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    static ComManager* Instance();
    const SendData& sendData() const { return _sendData; }
    double startedTime() const { return _startedTime; }

private:
    void SendPlayTime();

    std::shared_ptr<const StudioService> _service;
    SendData _sendData;
    double _startedTime = 0.0;  // unscaled seconds
    bool _focused = true;
};

}  // namespace Game
