// The raster library binding: loading by name, calls while it is not loaded, and the reports that
// draining its error stack makes.
#include "documents/figure/figure_error.h"
#include "figure_fixture.h"

// Load answers -1 on success and a positive code of at most 32 on failure, so a test for nonzero
// cannot tell the two apart. Unload answers 1 when it released something and 0 when nothing was
// loaded.
TEST_F(FigureFixture, LoadTakesTheDirectoryWithoutTrailingBlanks) {
    EXPECT_EQ(library.Unload(), 1);
    EXPECT_EQ(library.Unload(), 0);
    put(QStringLiteral("LIB/GEAR16PW.DLL"), "library");
    // The two blanks have to go before the file name is joined on, or the module would be sought
    // in a directory called "LIB  ".
    ASSERT_EQ(library.Load(QStringLiteral("C:\\LIB  ")), -1);
    EXPECT_EQ(platform::LoadedModulePath(QStringLiteral("gear16pw.dll")).toUpper(),
              QStringLiteral("C:\\LIB\\GEAR16PW.DLL"));
    library.Unload();
    const int16_t missing = library.Load(QStringLiteral("C:\\NOWHERE\\"));
    EXPECT_GT(missing, 0);
    EXPECT_LE(missing, 32);
    EXPECT_FALSE(library.IsLoaded());
}

// Each output variable starts with a recognisable value (77, 5, 99), so a call that wrote to it
// while unloaded would show.
TEST_F(FigureFixture, NothingHappensWhileNotLoaded) {
    library.Unload();
    platform::RasterHandle image = 77;
    QRect rect(0, 0, 10, 10);
    uint16_t zoom = 5;
    EXPECT_EQ(library.LoadFile(QStringLiteral("C:\\NONE.TIF"), &image), 0);
    EXPECT_EQ(image, 77u);
    EXPECT_EQ(library.ImageIsValid(1), 0);
    EXPECT_EQ(library.DisplayFitMethod(1, &rect, &zoom, 1), 0);
    EXPECT_EQ(library.DisplayZoomSet(1, 200, &rect), 0);
    EXPECT_EQ(library.DisplayDeviceToImage(1, &rect, 2), 0);
    EXPECT_EQ(library.ImageDelete(1), 0);
    EXPECT_EQ(library.ErrorCheck(), 0);
    EXPECT_EQ(zoom, 5);
    int16_t code = 99;
    library.ErrorGet(0, &code);
    EXPECT_EQ(code, 99);
}

TEST_F(FigureFixture, EachRasterErrorIsOneReportInStackOrder) {
    platform::RasterHandle image = 0;
    library.LoadFile(QStringLiteral("C:\\NONE.TIF"), &image);  // file open failed
    library.ImageDelete(12345);                                // invalid handle
    put(QStringLiteral("JUNK.TIF"), "not a picture");
    library.LoadFile(QStringLiteral("C:\\JUNK.TIF"), &image);  // format not detected
    ASSERT_EQ(library.ErrorCheck(), 3);

    CFigureError holder;
    // A plain 2 comes back as it was given and the three entries stay on the stack. Passing
    // kDrainStack is what empties it, and that returns 0.
    EXPECT_EQ(holder.CheckRasterErrors(2, library), 2);
    EXPECT_EQ(library.ErrorCheck(), 3);
    EXPECT_EQ(holder.CheckRasterErrors(CFigureError::kDrainStack, library), 0);
    EXPECT_EQ(library.ErrorCheck(), 0);
    EXPECT_FALSE(holder.IsPending());
    EXPECT_EQ(holder.Number(), 0);
    EXPECT_EQ(holder.Source(), 1);
    // The boxes are taken once into a list, because the isEmpty check at the end relies on a later
    // call giving only what appeared since.
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 3);
    const char* expected[] = {"File open failed (Raster Error -2030).",
                              "Invalid handle (Raster Error -3060).",
                              "Could not detect the format of this file (Raster Error -2010)."};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown[i].contains(QLatin1String(expected[i]))) << shown[i].toStdString();
        EXPECT_TRUE(shown[i].contains(QLatin1String("Image library errors."))) << shown[i].toStdString();
    }
    // An empty stack reports nothing.
    EXPECT_EQ(holder.CheckRasterErrors(CFigureError::kDrainStack, library), 0);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST(RasterErrorText, KnownUnknownAndEmptyTexts) {
    EXPECT_EQ(RasterErrorMessage(-2030), QStringLiteral("File open failed (Raster Error -2030)."));
    EXPECT_EQ(RasterErrorMessage(-12), QStringLiteral("Unknown error. (Raster Error -12)."));
    // A code with an empty text still gets the suffix, so the result starts with a blank, whereas
    // -12 has the text "Unknown error." in front.
    EXPECT_EQ(RasterErrorMessage(-9999), QStringLiteral(" (Raster Error -9999)."));
    EXPECT_EQ(RasterErrorMessage(-2460),
              QStringLiteral("TIFF compression is not supported (Raster Error -2460)."));
}
