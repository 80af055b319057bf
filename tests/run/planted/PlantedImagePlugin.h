#pragma once

#include <QImageIOPlugin>

// An image-format plug-in a game folder could hold: it claims the pictures of
// the games (".bmp") and reads none, so that loading it is all it does; the
// marker (PlantedMarker.cpp) records that load.
class PlantedImagePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "PlantedImagePlugin.json")

public:
    Capabilities capabilities(QIODevice *, const QByteArray &) const override { return {}; }
    QImageIOHandler *create(QIODevice *, const QByteArray &) const override { return nullptr; }
};
