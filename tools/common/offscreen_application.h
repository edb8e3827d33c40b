// The Qt application object that the tools' pictures need for their fonts,
// made on first use, without a display.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <string>

namespace quillmark {

class OffscreenApplication {
public:
    explicit OffscreenApplication(std::string name) : m_name(std::move(name)) {}
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

    // Creates the application unless one exists. A command-line tool has no
    // use for a display, so it asks for none: the offscreen platform is
    // always there. Only Qt's critical messages reach the error output.
    void Ensure();

private:
    std::string m_name;
    std::string m_platformOption = "-platform";
    std::string m_platform = "offscreen";
    char* m_argv[4] = {m_name.data(), m_platformOption.data(), m_platform.data(), nullptr};
    int m_argc = 3;
    std::unique_ptr<QGuiApplication> m_application;
};

}  // namespace quillmark
