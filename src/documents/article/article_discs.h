// What the article document needs of the disc library: the disc of an article present, its data
// source known, the text path of that data source. The document owns one; the ordinary one goes to
// the run's disc library and its current product, tests give their own.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// Answers of the disc checks.
enum ArticleDiscAnswer : int {
    kDiscNotAvailable = 0,
    kDiscPresent = 1,
    kDiscRefused = 2,  // the user refused the disc, or the program is ending for a software update
};

class ArticleDiscs {
public:
    virtual ~ArticleDiscs() = default;
    // Makes the current product's disc of that number present, prompting the user.
    virtual int EnsureProductDisc(uint8_t discNumber) = 0;
    // True when a data source for that disc of the current product exists; it becomes the data
    // source that TextPath names.
    virtual bool IsDataAvailable(uint8_t discNumber) = 0;
    // The text path of that data source, joined to its root; empty when there is none.
    virtual QString TextPath() = 0;
    // Asks again for the disc of the article being read, prompting until it is in or the user gives up.
    virtual int EnsureDisc(uint8_t discNumber) = 0;
};

// The disc library of the run (GetDiscLibrary) with the current product.
std::unique_ptr<ArticleDiscs> MakeDiscLibraryDiscs();
