// Every text the battle writes into its log, in the party-side and the
// enemy-side wording.
#include "battle/actions.h"
#include "battle/battle.h"
#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"

namespace {

// Indexed by message minus 30 for messages 31 to 40, so entry 0 is never used; message 33, for
// example, appends entry 3.
const char* const GIVEN_TEXT[11] = {
    "",
    "　は　そくし　した",
    "　は　どく　じょうたいになった",
    "　は　せきか　じょうたいになった",
    "　は　スタン　した",
    "　は　くらやみ　じょうたいになった",
    "　は　マヒ　じょうたいになった",
    "　は　ちんもく　じょうたいになった",
    "　は　とうけつ　じょうたいになった",
    "　は　のろい　じょうたいになった",
    "　は　すいみん　じょうたいになった",
};

// Indexed by message minus 50 for messages 51 to 60, in the same order of conditions as
// GIVEN_TEXT.
const char* const CURED_TEXT[11] = {
    "",
    "　は　いきかえった",
    "　は　どく　じょうたいが　かいふくした！",
    "　は　せきか　じょうたいが　かいふくした！",
    "　は　スタン　じょうたいが　かいふくした！",
    "　は　くらやみ　じょうたいが　かいふくした！",
    "　は　マヒ　じょうたいが　かいふくした！",
    "　は　ちんもく　じょうたいが　かいふくした！",
    "　は　とうけつ　じょうたいが　かいふくした！",
    "　は　のろい　じょうたいが　かいふくした！",
    "　は　すいみん　じょうたいが　かいふくした！",
};

// The party slot is mapped through member_in to a roster index, with no range check here.
const char* member_name(int32_t slot) { return roster[member_in(slot)].name; }

// Slots outside 1..9 and monster numbers outside the table yield an empty name, so log_append
// writes nothing for them.
const char* monster_name(int32_t slot) {
  if (slot < 1 || slot > 9) return "";
  const int32_t m = enemy_monster[slot];
  return m >= 0 && m < MONSTER_COUNT ? monster_table.name[m] : "";
}

// actor_side 1 is a party member; any other value names a monster.
void append_actor() { log_append(actor_side == 1 ? member_name(actor) : monster_name(actor)); }

// The target is a party member when an enemy acts or a member acts on the party.
bool target_is_member() { return actor_side == 2 || party_target_side[actor] == 1; }

void append_target() { log_append(target_is_member() ? member_name(target) : monster_name(target)); }

// An enemy's skill comes from enemy_skill, while a party member's comes from the second entry of
// its command.
const char* action_skill_name() {
  if (actor_side == 2) return skill_ref(enemy_skill[actor]).name;
  return skill_ref(party_command[actor][1]).name;
}

// For an item command, that second entry is a bag position from 1 to BAG_USED; an item id of 0 or
// beyond ITEM_COUNT gives an empty name.
const char* action_item_name() {
  const int32_t pos = party_command[actor][1];
  if (pos < 1 || pos > BAG_USED) return "";
  const int32_t id = bag[pos].item_id;
  return id > 0 && id < ITEM_COUNT ? item_table[id].name : "";
}

// Reads the item in the acting member's EQUIP_RIGHT slot; an empty or out-of-range id gives an
// empty name.
const char* weapon_name() {
  const int32_t id = roster[member_in(actor)].equip[EQUIP_RIGHT];
  return id > 0 && id < ITEM_COUNT ? item_table[id].name : "";
}

}  // namespace

// With new_line 1 a leading ';' makes log_append start the next line first, and that ';' is
// written even for a message number that then adds nothing. Numbers with no case fall through to
// the ranges tested after the switch.
void announce(int32_t wording, int32_t message, int32_t new_line) {
  if (new_line == 1) log_append(";");
  const bool party = wording == WORDING_PARTY;
  switch (message) {
    case 1:
      append_actor();
      log_append("　の　こうげき！");
      return;
    case 2:
      append_actor();
      if (party) {
        log_append("　は　");
        log_append(weapon_name());
        log_append("　で");
        log_append("　こうげき！");
      } else {
        log_append("　の　こうげき！");
      }
      return;
    // result_value is printed through log_append_number, which shows a negative value as zero.
    case 3:
      append_target();
      log_append(party ? "　に　" : "　は　");
      log_append_number(result_value);
      log_append(party ? "　のダメージ" : "　ダメージ");
      return;
    case 4:
      // The hit count comes before the target's name, and then the same damage wording as message
      // 3 follows.
      log_append_number(hits_landed);
      log_append("　かいヒット！　");
      append_target();
      log_append(party ? "　に　" : "　は　");
      log_append_number(result_value);
      log_append(party ? "　のダメージ" : "　ダメージ");
      return;
    case 5:
      log_append("ミス！　ダメージを　あたえられない！");
      return;
    case 6:
      append_target();
      log_append(party ? "　を　たおした！" : "　は　しんだ");
      return;
    case 7:
      // The trailing ';' ends the line, so the next text starts on a fresh one.
      if (party) log_append("ぜんめつした……;");
      return;
    case 8:
      if (!party) return;
      // Each ';' breaks the line, so the victory line, the experience line and the money line take
      // three lines.
      log_append("たたかいに　しょうりした！;");
      log_append_number(spoils_exp);
      log_append("　の　けいけんちを　かくとく;");
      log_append_number(spoils_money);
      log_append("　エン　を　てにいれた！");
      return;
    case 9:
      if (party) log_append("てきがあらわれた！");
      return;
    case 11:
      append_target();
      log_append("　の　ＨＰが　");
      log_append_number(result_value);
      log_append("　かいふく！");
      return;
    case 12:
      append_target();
      log_append("　の　ＳＰが　");
      log_append_number(result_value);
      log_append("　かいふく！");
      return;
    case 14:
      if (!party) return;
      append_target();
      log_append("　の　レベルがあがった！　");
      return;
    case 15:
    case 16:
      if (!party) return;
      append_actor();
      log_append("　は　にげだした！　");
      return;
    case 17:
      if (party) log_append("しかし　まわりこまれてしまった！　");
      return;
    case 18:
      if (!party) return;
      append_actor();
      log_append("　は　みをまもっている！　");
      return;
    case 19:
    case 20:
      append_target();
      log_append("　には　こうかが　なかった");
      return;
    case 21:
      if (party) log_append("あたらしい　スキルを　しゅとくした！！");
      return;
    case 61:
    case 62:
      append_target();
      log_append("　は　");
      // Only AIL_SPEED_UP writes a condition name; any other ailment_shown gives only the
      // surrounding phrases.
      if (ailment_shown == AIL_SPEED_UP) log_append("そくどぞうか");
      log_append(message == 61 ? "　じょうたいになった" : "　じょうたいが　かいふくした！");
      return;
    case 101:
    case 102:
    case 103:
      append_actor();
      log_append("　は　");
      log_append(action_skill_name());
      // Message 101 ends with two phrases after the skill name, while 102 and 103 each end with a
      // single phrase of their own.
      log_append(message == 101 ? "　で" : message == 102 ? "　を　となえた！" : "　を　つかった！");
      if (message == 101) log_append("　こうげき！");
      return;
    case 110:
      append_actor();
      if (party) {
        log_append("　は　");
        log_append(action_item_name());
        log_append("　を　つかった！");
      } else {
        log_append("　の　こうげき！");
      }
      return;
    default:
      break;
  }
  // For example, message 52 appends the target's name and then CURED_TEXT[2].
  if (message >= 31 && message <= 40) {
    append_target();
    log_append(GIVEN_TEXT[message - 30]);
  } else if (message >= 51 && message <= 60) {
    append_target();
    log_append(CURED_TEXT[message - 50]);
  }
}
