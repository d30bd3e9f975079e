/*
 * Answers the game's requests from state held in memory, which a test changes directly or through
 * script commands. A request is logged, then gets the current outage, else a scripted reply for
 * its mode, else a real answer worked out from the state. Plain results go out as bare codes,
 * while records are JSON encoded with the release's cipher. One mutex guards the state: Handle and
 * Command take it, and the methods that Handle calls rely on it being held, so none of them may
 * lock it again.
 */
#include "support/server/stand_in_server.h"

#include <sstream>

#include <nlohmann/json.hpp>

// Modes and field names are spelled out here, so that a slip in the client's constants shows.
namespace support {
namespace {

using nlohmann::json;

const char* Code(bool yes) {
    return yes ? "1" : "0";
}

// A missing date, as in a backup not yet restored, still goes out in the date layout, as zeros.
std::string DateText(std::optional<zorvi::DateTime> date) {
    return date ? date->ToString("yyyy-MM-dd HH:mm:ss") : "0000-00-00 00:00:00";
}

json VersionRecord(int current, int minimum) {
    return {{"CurrentAndroid", current}, {"CurrentIos", current}, {"MinAndroid", minimum}, {"MinIos", minimum}};
}

json TimeRecord(const zorvi::CalendarTime& time) {
    return {{"year", time.year}, {"month", time.month},   {"day", time.day},
            {"hour", time.hour}, {"minute", time.minute}, {"second", time.second}};
}

}  // namespace

// `server` is declared last in the class, so requests can arrive only once the state and cipher
// exist, and it is destroyed before them.
StandInServer::StandInServer(const engine::ReleaseSettings& release, const std::string& certifiedAddress)
    : release(release),
      cipher(release.AES128_KEY, release.AES128_IV),
      server(
          "/api/ardalun/api.php", [this](const Form& form) { return Handle(form); }, certifiedAddress) {}

engine::ReleaseSettings StandInServer::Release() const {
    // The keys and signature stay as they are, so a client using this copy passes the check in
    // Choose and can decode the records.
    engine::ReleaseSettings served = release;
    served.URL_API = server.Url();
    served.CA_FILE = server.CertificateFile();
    return served;
}

void StandInServer::Command(const std::string& line) {
    const LockedState locked = Lock();
    std::istringstream words(line);
    std::string verb, first, second;
    // A missing word leaves its string empty, and std::stoi or std::stod then throws where a
    // number is needed.
    words >> verb >> first >> second;
    if (verb == "version")
        state.currentVersion = state.minVersion = std::stoi(first);
    else if (verb == "present")
        state.presents.push_back({"P" + std::to_string(++presentsMade), first, std::stoi(second)});
    else if (verb == "hours")
        state.now = state.now + std::chrono::hours(std::stoi(first));
    else if (verb == "seconds")
        state.now = state.now + std::chrono::seconds(std::stoi(first));
    else if (verb == "answer")
        state.scripted[first].push_back({second});
    else if (verb == "down")
        state.outage = Reply{"-1", 200, Reply::Delivery::Cut};
    else if (verb == "stall")
        state.outage = Reply{.delivery = Reply::Delivery::Stall};
    else if (verb == "status")
        state.outage = Reply{"1", std::stoi(first)};
    else if (verb == "trickle")
        state.trickle = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(std::stod(first)));
    else if (verb == "taken")
        state.isEveryIDTaken = true;
    else if (verb == "up") {
        // Queued answers, presents, versions and the clock stay as they are.
        state.outage.reset();
        state.trickle.reset();
        state.isEveryIDTaken = false;
    } else
        throw std::invalid_argument("the server knows no command " + verb);
}

Reply StandInServer::Handle(const Form& request) {
    const LockedState locked = Lock();
    // Logged before a reply is chosen, so requests made during an outage are recorded too.
    state.requests.push_back(request);
    Reply reply = Choose(request);
    if (state.trickle) {
        // Replaces whatever delivery the chosen reply had, that of an outage included.
        reply.delivery = Reply::Delivery::Trickle;
        reply.pause = *state.trickle;
    }
    return reply;
}

// Takes a copy, because looking up an absent field with [] adds an empty one, and the caller's
// form is const.
Reply StandInServer::Choose(Form form) {
    // An outage leaves the scripted replies in their queue for later.
    if (state.outage) return *state.outage;
    std::deque<Reply>& scripted = state.scripted[form["mode"]];
    // The signature is checked only for real answers. Scripted replies and outages go out whatever
    // the form carries.
    if (scripted.empty()) return {form["sig"] == release.SIGNATURE ? Answer(form) : "-1"};
    const Reply reply = scripted.front();
    scripted.pop_front();
    return reply;
}

std::string StandInServer::Answer(Form& form) {
    switch (std::stoi(form["mode"])) {
        // Here and in mode 3, "1" means that the id is taken. In the modes that change something,
        // it means that the change was made.
        case 1: return Code(state.isEveryIDTaken || state.users.contains(form["uid"]));
        // An id that is already there keeps its record and gets "0".
        case 2: return Code(state.users.try_emplace(form["uid"]).second);
        case 3:
            return Code(state.isEveryIDTaken || std::ranges::count(state.backups, form["rid"], &Backup::restoreID) > 0);
        case 4: return StoreBackup(form);
        case 5: return FetchBackup(form);
        case 6: return CountRestore(form);
        case 7: return FetchPresent(form);
        case 8:
            // Removes the present, so asking a second time with the same id gives "0".
            return Code(std::erase_if(state.presents, [&](const Present& it) { return it.presentID == form["pid"]; }) >
                        0);
        // Also adds a user that is not known yet.
        case 9: state.users[form["uid"]] = form["data"]; return Code(true);
        case 10: return cipher.Encode(VersionRecord(state.currentVersion, state.minVersion).dump());
        case 98: return cipher.Encode(TimeRecord(state.now.Calendar()).dump());
        case 99: return DeleteUser(form);
        default: return "-1";
    }
}

std::string StandInServer::StoreBackup(Form& form) {
    // A user has one backup at most. The new one starts with no restore date and a count of zero.
    std::erase_if(state.backups, [&](const Backup& it) { return it.userID == form["uid"]; });
    state.backups.push_back({form["rid"], form["p"], form["uid"], form["data"], state.now});
    return Code(true);
}

// Without a restore id the user id alone decides; with one, the password has to match as well. The
// pointer leads into the vector, so it holds only until the backups change.
StandInServer::Backup* StandInServer::FindBackup(Form& form) {
    const auto found = std::ranges::find_if(state.backups, [&](const Backup& it) {
        return form["rid"].empty() ? it.userID == form["uid"] : it.restoreID == form["rid"] && it.password == form["p"];
    });
    return found == state.backups.end() ? nullptr : &*found;
}

std::string StandInServer::FetchBackup(Form& form) {
    const Backup* backup = FindBackup(form);
    if (!backup) return Code(false);
    const json record = {{"RestoreID", backup->restoreID},
                         {"Password", backup->password},
                         {"UserID", backup->userID},
                         {"RegistDateTime", DateText(backup->madeAt)},
                         {"LastRestoreDateTime", DateText(backup->restoredAt)},
                         {"RestoreCount", backup->restoreCount},
                         {"GameData", backup->gameData},
                         {"ElapsedHour", (state.now - backup->madeAt) / std::chrono::hours(1)}};
    return cipher.Encode(record.dump());
}

std::string StandInServer::CountRestore(Form& form) {
    Backup* backup = FindBackup(form);
    if (!backup) return Code(false);
    // Fetching a backup leaves these two alone. They change only here, and the next fetch shows
    // them.
    backup->restoredAt = state.now;
    ++backup->restoreCount;
    return Code(true);
}

std::string StandInServer::FetchPresent(Form& form) {
    if (state.presents.empty()) return Code(false);
    // The present stays at the front until mode 8 names its id, so repeated requests get the same
    // one.
    const Present& present = state.presents.front();
    const json record = {{"PresentID", present.presentID},
                         {"UserID", form["uid"]},
                         {"ItemID", present.itemID},
                         {"ItemCount", present.itemCount},
                         {"MessageEN", "A gift for you.#BR#Enjoy!"},
                         {"MessageJA", "贈り物です。#BR#どうぞ！"},
                         {"MessageKR", "선물입니다.#BR#받아 주세요!"},
                         {"MessageKAN", "送你一份礼物。#BR#请收下！"},
                         {"MessageHAN", "送你一份禮物。#BR#請收下！"},
                         {"RegistDateTime", DateText(state.now)}};
    return cipher.Encode(record.dump());
}

std::string StandInServer::DeleteUser(Form& form) {
    // Unlike in the other modes, the user id arrives encoded and between two markers. It is
    // compared with each known id wrapped in the same way.
    const std::string sealed = cipher.Decode(form["uid"]);
    const auto isAsked = [&](const std::string& userID) {
        return sealed == release.DELETE_MARKER + userID + release.DELETE_MARKER;
    };
    std::erase_if(state.backups, [&](const Backup& it) { return isAsked(it.userID); });
    // The code tells whether a user was removed, and the backups have no part in it.
    return Code(std::erase_if(state.users, [&](const auto& user) { return isAsked(user.first); }) > 0);
}

}  // namespace support
