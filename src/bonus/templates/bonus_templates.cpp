/*
 * Registers the bonus stage's templates and hooks the stage into level building. InstallBonusStage
 * registers first and then sets the builder callback, so the templates exist by the time a level
 * asks for them. For each level the callback maps the stage name to a template and adds a holder
 * at the end of the main road, which creates the stage when it starts.
 */
#include "bonus/templates/bonus_templates.h"

#include "bonus/stage/bonus_holder.h"
#include "bonus/templates/stage_template_parts.h"
#include "levels/level_templates.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

const ColorGradient& RowGradient() {
    // Built on the first call and kept, so the returned reference stays valid. Time 0.45 lies
    // halfway between the keys at 0.3 and 0.6 and gives (0.975, 0.725, 0.2).
    static const ColorGradient gradient({
        {0.0f, {0.25f, 0.85f, 0.4f, 1.0f}},
        {0.3f, {0.95f, 0.9f, 0.25f, 1.0f}},
        {0.6f, {1.0f, 0.55f, 0.15f, 1.0f}},
        {1.0f, {0.9f, 0.2f, 0.4f, 1.0f}},
    });
    return gradient;
}

void RegisterBonusStageTemplates() {
    // The stage template stands for the whole set: once it is registered, nothing is registered
    // again.
    if (platform::Templates::Has(BonusTemplateNames::Stage)) return;
    // Parts first: the rule-set templates build their end and post from the part templates.
    BonusTemplateParts::RegisterWallTemplates();
    BonusTemplateParts::RegisterStageTemplates();
}

std::string BonusStageTemplateFor(std::string_view bonusStageName) {
    if (!bonusStageName.empty() && bonusStageName != kDefaultBonusStageName) {
        platform::log::Error("bonus stage '" + std::string(bonusStageName) +
                             "' is unknown; the default stage is used");
    }
    return BonusTemplateNames::Stage;
}

platform::GameObject& AddBonusHolder(platform::Scene& scene, platform::Transform& levelRoot,
                                     platform::SplineComputer& mainRoad, const std::string& stageTemplate) {
    platform::GameObject& object = scene.CreateGameObject("BonusHolder", &levelRoot);
    auto& attach = object.AddComponent<platform::SplinePositioner>();
    attach.SetSpline(&mainRoad);
    attach.SetPercent(1.0);
    auto& holder = object.AddComponent<BonusHolder>();
    // Both fields must be filled before the holder starts, because its Start reads them.
    holder.bonusManagerBlueprint = stageTemplate;
    holder.constructPositioner = &attach;
    return object;
}

void InstallBonusStage() {
    RegisterBonusStageTemplates();
    Content::SetLevelBonusStageBuilder([](const Content::LevelBonusStageBuild& build) {
        // Must come before the name lookup, which would log "None" as unknown and answer with the
        // default stage.
        if (build.level.bonusStage == kNoBonusStageName) return;  // a race level ends at its finish
        AddBonusHolder(build.scene, build.levelRoot, build.mainRoad,
                       BonusStageTemplateFor(build.level.bonusStage));
    });
}

}  // namespace Game
