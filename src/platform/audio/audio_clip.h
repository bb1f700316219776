#pragma once
// AudioClip: one sound by its asset name. With an open output it holds the decoded samples
// (in the mixer's format) and, on demand, copies resampled to other pitches; without one it
// is only a name (lookups by name work the same, nothing sounds).

#include <map>
#include <memory>
#include <string>

namespace platform {

class AudioClip {
public:
    AudioClip(std::string name, void* chunk);  // chunk: Mix_Chunk*, owned, may be null
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    bool hasSound() const { return _chunk != nullptr; }
    // Seconds of sound at pitch 1 (0 without samples).
    float length() const;

    // The samples to play at `pitch` (1 = as recorded; higher is faster and higher): a
    // resampled copy made once per pitch step of 0.01. Null without samples.
    void* ChunkAt(float pitch) const;

private:
    std::string _name;
    void* _chunk;
    mutable std::map<int, void*> _pitched;  // pitch in hundredths -> Mix_Chunk*, owned
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
