#include "common/PlayerApplication.h"

#include <QAbstractEventDispatcher>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

// The test programs build the player's application object, as `run` does.
// It runs on Qt's own event loop, and the request for it does not stay in the
// environment that programs a game starts inherit.
TEST(PlayerApplicationTest, RunsOnQtsOwnEventLoopWithoutPassingTheRequestOn) {
    ASSERT_NE(qobject_cast<QApplication *>(QCoreApplication::instance()), nullptr);
    const QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_FALSE(dispatcher->inherits("QEventDispatcherGlib")) << dispatcher->metaObject()->className();
    EXPECT_FALSE(QProcessEnvironment::systemEnvironment().contains(QStringLiteral("QT_NO_GLIB")));
}
