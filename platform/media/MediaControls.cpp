#include "media/MediaControls.h"

#include "automation/ComponentRegistry.h"
#include "media/AnimatedPictureObject.h"
#include "media/SoundPlayerObject.h"
#include "media/VideoPlayerObject.h"

namespace media {

void registerMediaControls() {
    using automation::Component;
    using automation::ComponentRegistry::registerClass;

    registerClass(kSoundPlayerProgId, [](QWidget *) {
        return Component{automation::ObjectRef(SoundPlayerObject::create()), nullptr};
    });
    registerClass(kVideoPlayerProgId, [](QWidget *parent) {
        auto *widget = new VideoPlayer(parent);
        widget->hide();
        return Component{automation::ObjectRef(automation::makeRef<VideoPlayerObject>(widget)), widget};
    });
    registerClass(kAnimatedPictureProgId, [](QWidget *parent) {
        auto *widget = new AnimatedPicture(parent);
        widget->hide();
        return Component{automation::ObjectRef(automation::makeRef<AnimatedPictureObject>(widget)), widget};
    });
}

} // namespace media
