#pragma once
// A component that records every lifecycle call into a shared journal, so tests can check
// order and pairing.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public platform::Component {
public:
    Recorder(Journal& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { _journal->push_back(_tag + "." + what); }
    Journal* _journal;
    std::string _tag;
};

}  // namespace testing_support
