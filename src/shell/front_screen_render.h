// The front-screen picture, drawn on a worker thread from the moment its library is loaded: it is the
// largest picture drawn before the frame first shows, and the frame takes it when it is built. The
// picture is the one the [Front Screen] settings of ZOV.INI name (FrontScreenLibrary); none is drawn
// when they ask for the title. A picture drawn from vector art is kept in the drawn-picture cache and
// read back at later starts.
#pragma once

#include <QImage>
#include <future>

namespace platform {
class ResourceLibrary;
}

namespace shell {

// The library whose picture the front screen shows: the product library's for a single front screen,
// otherwise the resolution library's. With the categories on the title screen the start loads no
// resolution library (no screen of that form needs one), and the product library's picture stands in.
const platform::ResourceLibrary* FrontScreenLibrary(bool singleFrontScreen);

class FrontScreenRender {
public:
    FrontScreenRender() = default;
    FrontScreenRender(const FrontScreenRender&) = delete;
    FrontScreenRender& operator=(const FrontScreenRender&) = delete;
    // Waits for a picture still being drawn.
    ~FrontScreenRender();

    // Starts drawing the picture that the settings name, when its library is loaded.
    void Start();
    // The picture drawn from that library (waiting for it), once; a null image when none was started
    // for it.
    QImage Take(const platform::ResourceLibrary* library);

private:
    std::future<QImage> picture_;
    const platform::ResourceLibrary* library_ = nullptr;
};

}  // namespace shell
