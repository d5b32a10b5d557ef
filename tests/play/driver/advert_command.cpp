#include "core/adverts/ads_manager.hpp"
#include "core/save/kelbot_save.hpp"
#include "engine/services/local_adverts.hpp"
#include "engine/services/services.hpp"
#include "play/driver/driver.hpp"

namespace drive {
namespace {

/// The service seems not to be ready until the manager has turned one request down.
void RefuseNextRequest() {
    kelbot::AdsManager* manager = kelbot::AdsManager::Instance();
    manager->isInitialize = false;
    Log::OnEntry().Add(manager, [manager](const LogEntry& entry) {
        if (entry.text == "AdsManager is not initialized.") manager->isInitialize = true;
    });
}

}  // namespace

DRIVER_COMMAND(advert) {
    auto& adverts = dynamic_cast<LocalAdverts&>(*Services::Get().adverts);
    const std::string& fault = command.Word(0);
    if (fault == "fail-load") {
        adverts.nextFault = LocalAdverts::Fault::FailToLoad;
    } else if (fault == "fail-show") {
        adverts.nextFault = LocalAdverts::Fault::FailToShow;
    } else if (fault == "refuse") {
        RefuseNextRequest();
    } else if (fault == "due") {
        // Three results without one make the next result show one.
        kelbot::KelbotSave::Instance()->GameData().SetResultNotAdsCount(3);
    } else {
        throw Error(UnknownName("advert fault", fault, {"fail-load", "fail-show", "refuse", "due"}));
    }
}

}  // namespace drive
