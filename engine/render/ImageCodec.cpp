/*
 * Keeps one shared codec in a function-local static, which is built on first use whichever caller
 * comes first.
 */
#include "engine/render/ImageCodec.h"

namespace engine {

namespace {
std::shared_ptr<ImageCodec>& handedIn() {
    static std::shared_ptr<ImageCodec> codec;
    return codec;
}
}  // namespace

void ImageCodec::Use(std::shared_ptr<ImageCodec> codec) { handedIn() = std::move(codec); }

ImageCodec* ImageCodec::current() { return handedIn().get(); }

}  // namespace engine
