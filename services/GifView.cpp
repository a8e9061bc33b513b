// Declarations only so far: playback is not built yet.
#include "services/GifView.h"

namespace services {

void GifView::DisplayMyGif(std::shared_ptr<const GifAnimation> animation) { shown_ = std::move(animation); }
void GifView::OnClick() {}
void GifView::Update() {}

}  // namespace services
