#pragma once

#include "EngineTestGame.h"

#include "savegames/SavedGamesFolder.h"

#include <QTemporaryDir>

#include <memory>

// The engine's fixture game with a documents folder of its own, so that
// saved games go to a temporary folder.
class SavedGamesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        documents = std::make_unique<QTemporaryDir>();
        const QString folder = documents->path();
        previousDocuments_ = SetDocumentsFolderSource([folder] { return folder; });
    }
    void TearDown() override {
        SetDocumentsFolderSource(std::move(previousDocuments_));
        documents.reset();
        EngineTest::TearDown();
    }

    QString documentsFolder() const { return documents->path() + QLatin1Char('/'); }

public:
    std::unique_ptr<QTemporaryDir> documents;

private:
    DocumentsFolderSource previousDocuments_;
};
