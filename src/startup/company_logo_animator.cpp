/*
 * Grows the logo and raises its opacity from 0.7 to 1 together, awaiting just the fade, then loads
 * the next scene.
 */
#include "startup/company_logo_animator.h"

#include "core/game_manager.h"

namespace quellmoor {

Routine CompanyLogoAnimator::AnimateLogo() {
  constexpr double kSeconds = 2;
  logoTransform->setScale(0.7);
  logoTransform->setOpacity(0.7);
  tween::Scale(logoTransform, 1, kSeconds);
  co_await tween::Fade(logoTransform, 1, kSeconds);
  Engine::instance().LoadScene(Constants::ASSET_DOWNLOAD_MANAGER_SCENE);
}

}  // namespace quellmoor
