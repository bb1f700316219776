#pragma once
// IProgress / IPartialProgress: what drives a ProgressManager (a game mode's goal). The
// implementer decides how much one step is worth and when a part is reached.

namespace Game {

class ProgressManager;

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual float GetMaxProgressValue() const = 0;
    virtual float GetProgressValue() const = 0;
    virtual void OnProgressIncreased() = 0;
    virtual void OnProgressFinished() = 0;
    virtual void IncreaseProgress(ProgressManager& manager) = 0;
    virtual void ResetAll(ProgressManager& manager) = 0;
};

class IPartialProgress : public IProgress {
public:
    virtual int GetProgressPart() const = 0;
    virtual void SetProgressPart(ProgressManager& manager) = 0;
};

}  // namespace Game
