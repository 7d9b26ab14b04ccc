// The large sample set for the speed rows, generated rather than read: one disc with 40,000
// vehicles (20 years, 40 makes, 50 models each), a vehicle with 13,000 titles (one of its sections
// holds 800 of them), a vehicle with every tenth of those titles, a vehicle whose section holds 300
// articles of 500 lines, articles of 10,000 and 65,000 lines, and a figure of 3400 by 2200 pixels.
// Every vehicle has a few titles of its own section. Its articles say that they are samples, as the
// readable ones do.
#pragma once

#include "sample_set.h"

namespace samplekit {

// What the large set holds, for the tests that check its sizes.
namespace large_set {
constexpr int kYears = 20;
constexpr int kMakes = 40;
constexpr int kModelsPerMake = 50;
constexpr int kVehicles = kYears * kMakes * kModelsPerMake;
constexpr int kManyTitles = 13000;
constexpr int kTenthTitles = kManyTitles / 10;
constexpr int kLongSectionTitles = 800;
constexpr int kSectionArticles = 300;
constexpr int kSectionArticleLines = 500;
constexpr int kLongArticleLines = 10000;
constexpr int kLongestArticleLines = 65000;
constexpr int kFigureWidth = 3400;
constexpr int kFigureHeight = 2200;
// Vehicles by their place in the set's vehicle list.
constexpr int kManyTitlesVehicle = 0;
constexpr int kSectionVehicle = 1;
constexpr int kLongArticlesVehicle = 2;
constexpr int kTenthTitlesVehicle = 3;
}  // namespace large_set

SampleSet LargeSampleSet();

}  // namespace samplekit
