/*
 * Handles the renderer's start-up call, using the director's GL view as the sign of whether the
 * process has already started. The JNI export only forwards the surface size to
 * tumblerooNativeInit.
 */
#include "app/NativeInit.h"

#include <jni.h>

#include "app/GameApplication.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {
constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;
}  // namespace

void tumblerooNativeInit(int width, int height) {
  Director* director = Director::shared();
  if (!director->getOpenGLView()) {
    GLView* view = GLView::shared();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    // From here on getOpenGLView() is set, so later calls take the other branch and ignore width
    // and height.
    director->setOpenGLView(view);
    // Exactly one application object per process, never freed.
    static GameApplication* application = new GameApplication();
    application->run();
  } else {
    // Textures belong to the GL context and are lost with it, so they are uploaded again.
    TextureCache::shared()->reloadAllTextures();
    director->setGLDefaultValues();
  }
}

extern "C" JNIEXPORT void JNICALL Java_org_tumbleroo_engine_EngineRenderer_nativeInit(JNIEnv*, jobject,
                                                                                      jint width,
                                                                                      jint height) {
  tumblerooNativeInit(width, height);
}
