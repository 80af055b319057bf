// LoadPicture, through the loader the host installs.

#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"

namespace vbscript::builtins {
namespace {

PictureLoader &installedLoader() {
    static PictureLoader loader;
    return loader;
}

Variant LoadPicture(Args a) {
    const QString fileName = stringOf(a[0]);
    const PictureLoader &loader = installedLoader();
    if (!loader) raise(automation::errc::kFileNotFound);
    return Variant::fromObject(loader(fileName));
}

const Entry kEntries[] = {
    {"LoadPicture", 1, 1, LoadPicture},
};

} // namespace

void setPictureLoader(PictureLoader loader) {
    installedLoader() = std::move(loader);
}

std::span<const Entry> pictureFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
