/*
 * Holds the dialogs, clock, shell and registry it is given; the constructor moves each one into
 * its own member.
 */
#include "platform/platform_services.h"

PlatformServices::PlatformServices(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Clock> clock,
                                   std::unique_ptr<Shell> shell, std::unique_ptr<Registry> registry)
    : dialogs_(std::move(dialogs)),
      clock_(std::move(clock)),
      shell_(std::move(shell)),
      registry_(std::move(registry)) {}
