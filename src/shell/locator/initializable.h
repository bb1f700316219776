#pragma once
// IInitializable: services that set themselves up on their first lookup through the
// locator. Each implementer guards itself against a second run where that would harm.

namespace TavloCore {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Runs Initialize() when `instance` implements IInitializable; otherwise does nothing.
template <class T>
void EnsureInitialize(T* instance) {
    if (auto* initializable = dynamic_cast<IInitializable*>(instance)) initializable->Initialize();
}

}  // namespace TavloCore
