#pragma once
// IRemoteMaterialChanger: the scene's chooser of remote road, road-side and sky looks. The
// game manager asks it to apply the remote choices once at start-up, when one is set.

namespace Game {

class IRemoteMaterialChanger {
public:
    virtual ~IRemoteMaterialChanger() = default;
    virtual void SetSkyboxRemote() = 0;
    virtual void SetRoadRemote() = 0;
    virtual void SetRoadSideRemote() = 0;
};

}  // namespace Game
