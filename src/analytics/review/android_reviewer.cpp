/*
 * Chains a review request and its launch through callbacks on a scene object made just for them.
 * The callbacks hold a Ref instead of a bare pointer, so an answer that arrives after the object
 * is gone does nothing.
 */
#include "analytics/review/android_reviewer.h"

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/review/in_app_review.h"

namespace Game {

void AndroidReviewer::StartInCurrentScene() {
    platform::Scene* scene = platform::Scene::Current();
    if (!scene) return;
    scene->CreateGameObject("AndroidReviewer").AddComponent<AndroidReviewer>().PlayReview();
}

void AndroidReviewer::PlayReview() {
    platform::Ref<AndroidReviewer> self(this);
    platform::InAppReview::Current().RequestReviewFlow([self](std::optional<platform::ReviewInfo> info) {
        AndroidReviewer* reviewer = self.get();
        if (!reviewer) return;
        // No info means the request was declined, so there is nothing to launch and the object
        // goes at once.
        if (!info) {
            reviewer->Finish();
            return;
        }
        platform::InAppReview::Current().LaunchReviewFlow(*info, [self] {
            if (AndroidReviewer* done = self.get()) done->Finish();
        });
    });
}

void AndroidReviewer::Finish() {
    if (platform::Scene* scene = platform::Scene::Current()) scene->Destroy(gameObject());
}

}  // namespace Game
