#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "automation/VbError.h"
#include "forms/PictureObject.h"
#include "forms/Twips.h"
#include "vbscript/builtins/Builtins.h"
#include "vbscript/builtins/ErrorCodes.h"

namespace {

using automation::Variant;

// LoadPicture as a script calls it, with the loader the player installs.
Variant loadPicture(const QString &fileName) {
    forms::installPictureLoader();
    for (const auto &entry : vbscript::builtins::functions())
        if (QLatin1String(entry.name) == QLatin1String("LoadPicture")) {
            const Variant argument = Variant::fromString(fileName);
            return entry.function(std::span<const Variant>(&argument, 1));
        }
    ADD_FAILURE() << "no LoadPicture";
    return {};
}

int errorOf(const QString &fileName) {
    try {
        loadPicture(fileName);
    } catch (const automation::VbError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(PictureObject, LoadPictureReadsPictureFiles) {
    forms::ScopedTwipsPerPixel twips(15);
    QTemporaryDir dir;
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("Door.png"))));
    QFile notAPicture(dir.filePath(QStringLiteral("notes.bmp")));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("no picture here");
    notAPicture.close();

    // Letter case of the name does not matter; 96 pixels at 96 per inch are
    // one inch, 2540 hundredths of a millimetre.
    const automation::ObjectRef picture = loadPicture(dir.filePath(QStringLiteral("DOOR.PNG"))).toObject();
    EXPECT_EQ(picture->typeName(), QStringLiteral("Picture"));
    EXPECT_EQ(picture->get(QStringLiteral("Width")), Variant::fromInt32(2540));
    EXPECT_EQ(picture->get(QStringLiteral("Height")), Variant::fromInt32(1270));
    EXPECT_EQ(picture->get(QStringLiteral("Type")), Variant::fromInt16(1));
    EXPECT_NE(picture->get(QStringLiteral("Handle")).toInt32(), 0);

    const automation::ObjectRef empty = loadPicture(QString()).toObject();
    EXPECT_EQ(empty->get(QStringLiteral("Handle")).toInt32(), 0);
    EXPECT_EQ(empty->get(QStringLiteral("Type")), Variant::fromInt16(0));

    EXPECT_EQ(errorOf(dir.filePath(QStringLiteral("missing.png"))), automation::errc::kFileNotFound);
    EXPECT_EQ(errorOf(dir.path()), automation::errc::kFileNotFound);
    EXPECT_EQ(errorOf(dir.filePath(QStringLiteral("notes.bmp"))), automation::errc::kInvalidPicture);
    vbscript::builtins::setPictureLoader({});
}
