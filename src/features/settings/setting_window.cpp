/*
 * Handles the sound switches and the outgoing links of the settings window. A click on a switch
 * changes the setting in GameEntry and calls Refresh, and OnRefresh reads the state back from
 * there, so the window keeps no copy that could disagree.
 */
#include "features/settings/setting_window.h"

#include "engine/run/application.h"
#include "features/settings/links.h"
#include "framework/flow/game_entry.h"

namespace qm {

namespace {

// These are the characters a URL may carry unescaped. Plain ranges keep the test independent of
// the locale.
bool IsUnreserved(char c) {
  const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
}

// A row that is off shows its off mark in place of its on parts, rather than over them.
void ShowSwitch(SettingWindow& window, std::string_view row, std::string_view offMark, bool on) {
  window.SetActive(fmt::format("{}/On", row), on);
  window.SetActive(offMark, !on);
}

}  // namespace

std::string SettingWindow::GetRateUsURL() { return Links::Load().ratingLink; }

std::string SettingWindow::MyEscapeURL(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    // Works byte by byte, so a star, three bytes in UTF-8, becomes "%E2%98%85". The cast matters
    // where char is signed: a byte above 127 would otherwise be formatted as a negative number.
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

void SettingWindow::Awake() {
  Bind("BtnClose", &SettingWindow::OnClickClose);
  Bind("BtnMusic", &SettingWindow::OnClickMusic);
  Bind("BtnSFX", &SettingWindow::OnClickSFX);
  Bind("BtnRateus", &SettingWindow::OnClickRateus);
  Bind("BtnSupport", &SettingWindow::OnClickSupport);
  Bind("BtnBack", &SettingWindow::OnClickFacebook);
}

void SettingWindow::OnOpen() {
  SetText("Version", Application::Version());
  Refresh();
}

void SettingWindow::OnRefresh() {
  ShowSwitch(*this, "BtnMusic", "MusicClose", GameEntry::GetMusic());
  ShowSwitch(*this, "BtnSFX", "SFXClose", GameEntry::GetSFX());
}

void SettingWindow::OnClickMusic() {
  GameEntry::SetMusic();
  Refresh();
}

void SettingWindow::OnClickSFX() {
  GameEntry::SetSFX();
  Refresh();
}

void SettingWindow::OnClickRateus() { Links::Open(GetRateUsURL()); }

void SettingWindow::OnClickSupport() {
  // Subject and body are escaped because a space, "&" or line break would spoil the link; the line
  // break becomes "%0D%0A".
  const std::string subject = MyEscapeURL("★Quillmere★ Support Mail");
  const std::string body = MyEscapeURL(fmt::format("--------------------------------{}\r\n", Application::Version()));
  Links::Open(fmt::format("mailto:{}?subject={}&body={}", Links::Load().supportMailbox, subject, body));
}

}  // namespace qm
