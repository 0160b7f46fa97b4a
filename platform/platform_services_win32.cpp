/*
 * Builds the services for a Windows machine from the caller's dialogs, the system clock, the
 * Windows shell and the Windows registry.
 */
#include "platform/platform_services.h"

std::unique_ptr<PlatformServices> PlatformServices::ForThisMachine(
    std::unique_ptr<Dialogs> dialogs) {
  return std::make_unique<PlatformServices>(std::move(dialogs), std::make_unique<SystemClock>(),
                                            std::make_unique<WindowsShell>(),
                                            std::make_unique<WindowsRegistry>());
}
