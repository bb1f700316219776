/*
 * Times a stretch of focused play and posts its length as JSON through a shared service. Init()
 * claims the process-wide pointer and fills the fixed body fields; the focus and quit callbacks
 * then restart or end the stretch, but only on the claimed instance.
 */
#include "analytics/studio/com_manager.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "analytics/studio/studio_player_id.h"
#include "platform/runtime/application.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/save/default_value_keys.h"

namespace Game {
namespace {
ComManager* g_comManager = nullptr;

bool ComManagerEnabled() {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableComManager, DefaultValueKeys::EnableComManager);
}
}  // namespace

std::string SendData::ToJson() const {
    // The ordered variant keeps the members in insertion order; a plain json object would sort
    // them by name.
    nlohmann::ordered_json body;
    body["app_id"] = app_id;
    body["player_id"] = player_id;
    body["milli_seconds"] = milli_seconds;
    body["os_type"] = os_type;
    body["version"] = version;
    return body.dump();
}

ComManager* ComManager::Instance() { return g_comManager; }

void ComManager::Init(std::shared_ptr<const StudioService> service) {
    // The newcomer leaves before it touches any state. A repeated Init() on the instance itself
    // passes and restarts its stretch.
    if (g_comManager && g_comManager != this) {
        platform::Scene::Current()->Destroy(*this);
        return;
    }
    g_comManager = this;
    _service = std::move(service);
    _startedTime = platform::Time::unscaledTime();
    _sendData = SendData{};
    _sendData.app_id = _service ? _service->appId() : std::string();
    _sendData.os_type = OsTypeAndroid;
    _sendData.version = platform::Application::version();
    _sendData.player_id = StudioPlayerId::Ensure();
    platform::Scene::Current()->DontDestroyOnLoad(gameObject());
}

void ComManager::OnApplicationFocus(bool focused) {
    if (g_comManager != this || !ComManagerEnabled()) return;
    _focused = focused;
    if (focused) {
        _startedTime = platform::Time::unscaledTime();
    } else {
        SendPlayTime();
    }
}

void ComManager::OnApplicationQuit() {
    // After a focus loss the stretch is already posted, so the focus flag keeps quitting from
    // posting it twice.
    if (g_comManager != this || !ComManagerEnabled() || !_focused) return;
    _focused = false;
    SendPlayTime();
}

// Also at a scene's teardown, which destroys components without callbacks.
ComManager::~ComManager() {
    // A removed duplicate must not clear the pointer to the first one.
    if (g_comManager == this) g_comManager = nullptr;
}

void ComManager::SendPlayTime() {
    // The tiny addition makes up for rounding in the product: 1499.9999999 counts as 1500, not
    // 1499.
    const double elapsedMs = std::floor((platform::Time::unscaledTime() - _startedTime) * 1000.0 + 1e-6);
    // Going through the unsigned type keeps the low 32 bits, so 2147483648 ms becomes -2147483648.
    const auto truncated = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(elapsedMs)));
    _sendData.milli_seconds = std::to_string(truncated);
    if (_service) _service->PostPlayTime(_sendData.ToJson());
}

}  // namespace Game
