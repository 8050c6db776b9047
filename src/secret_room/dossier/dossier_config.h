// The configuration of the coaches' dossiers. All texts are terms.
#pragma once

#include "core/records/record.h"

namespace quorral::secret_room::dossier::config {

struct DossierPhoto {
    int id = 0;
    /// The coach's level from which it is shown in the clear.
    int unlockLevel = 0;
    /// Its name in both the clear and the blurred atlas.
    std::string sprite;
    std::string description;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("unlockLevel", unlockLevel).Add("sprite", sprite);
        fields.Add("description", description);
    }
};

struct CoachInfo {
    /// Her id in the coaches' room.
    int id = 0;
    std::string avatar;
    /// Of her tab.
    std::string background;
    /// Rich text around her tab's label, which is {0}.
    std::string textStyle;
    std::string name;
    std::string position;
    std::string age;
    std::string weight;
    std::string height;
    std::string size;
    std::string hobby;
    std::vector<DossierPhoto> photos;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("avatar", avatar).Add("background", background);
        fields.Add("textStyle", textStyle).Add("name", name).Add("position", position);
        fields.Add("age", age).Add("weight", weight).Add("height", height).Add("size", size);
        fields.Add("hobby", hobby).Add("photos", photos);
    }
};

struct Dossier {
    static constexpr auto Key = "Dossier";

    /// In the order of the coaches' room.
    std::vector<CoachInfo> coaches;

    void Describe(RecordFields& fields) { fields.Add("coaches", coaches); }
};

}
