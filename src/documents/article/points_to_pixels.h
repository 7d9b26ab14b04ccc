// Point sizes of the settings files turned into device pixels.
#pragma once

// points x pixels per inch / 72, computed in floating point and truncated.
constexpr int PointsToPixels(int points, int pixelsPerInch) {
    constexpr double kPointsPerInch = 72.0;
    return int(double(points) * double(pixelsPerInch) / kPointsPerInch);
}
