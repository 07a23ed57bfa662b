// The moon-viewing mansion, the story's hub: the gatekeeper's test, the
// audience with the host ヨイヅキ, Karin and Setsuna joining, the guest
// bed and its dream, the moon pass, the counsel after the bamboo forest and
// the moon-rite that shows the fallen village; the maids whose gossip follows
// every flag, the armoury, the armour counter, the kitchen and the
// travelling witch's magic shop.
//
// The host's beats are rows of one table (what they wait for, the flag they
// set, the scene); the townsfolk's lines are rows of {flag, text} in story
// order, the last row whose flag is set being what is said. A later chapter
// adds its beat (the evening 33-41, the counsels 62, 82, 91, 103, the last
// night 112) as one function and one row, and its gossip as rows. The
// counsels 62 (the mirage), 82 (カナタ; the wind shrine) and 91 (the
// moon-path) are here.
#include <cstddef>
#include <iterator>

#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t HOST = 1, KARIN = 2, SETSUNA = 3, POLKA = 4, VILLAGER = 5;
constexpr int32_t GUEST_MAID = 6, HALL_MAID = 7, KITCHEN_MAID = 8, COURT_MAID = 9, POND_MAID = 10;
constexpr int32_t ARMOURY_KEEPER = 11, ARMOURY_COUNTER = 12, ARMOUR_KEEPER = 13, ARMOUR_COUNTER = 14;
constexpr int32_t KITCHEN_KEEPER = 15, KITCHEN_COUNTER = 16, MAGIC_COUNTER = 17;
constexpr int32_t GUEST_BED = 18, MOON_MIRROR = 19;
// The evening of wishes: the six about the mansion, the scene that opens
// the evening, the shut gate, the host on the terrace and クレハ.
constexpr int32_t EVE_MIZUHA = 20, EVE_AMANE = 21, EVE_KARIN = 22, EVE_SHION = 23, EVE_SETSUNA = 24,
                  EVE_HOMURA = 25;
constexpr int32_t EVENING_SCENE = 26, SHUT_GATE = 27, KUREHA = 28, TERRACE_HOST = 29;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32, EXIT_3 = 33, TERRACE_STAIRS = 34;

constexpr int32_t MAP_WORLD = 1, MAP_MANSION = 10;
constexpr int32_t ENTRY_AMANE = 4, ENTRY_KARIN = 5, ENTRY_SETSUNA = 7;
constexpr int32_t ENTRY_MIZUHA = 3, ENTRY_SHION = 6, ENTRY_HOMURA = 8;
constexpr int32_t RECRUIT_LEVEL = 9;

// Walking sets.
constexpr int32_t SPRITE_HOST = 1390;     // the noble lady with a circlet
constexpr int32_t SPRITE_MAID = 1170;
constexpr int32_t SPRITE_RETAINER = 1330;  // the armoury's old guard
// The party drawn as the heroine alone (the walking set of entry 1).
constexpr int32_t PARTY_AS_YUINA = 1010;
// The six talks of the evening before the host takes them to the terrace.
constexpr int32_t EVENING_TALKS_NEEDED = 6;

// The gate test and the rite.
constexpr int32_t TROOP_GATEKEEPER = 24, BG_GATE = 12;
constexpr int32_t MUSIC_SORROW = 5, MUSIC_REVELATION = 28;

// Gear of the two who join here: right, left, body, arm.
constexpr int32_t KARIN_BODY = 452, KARIN_ARM = 473;  // leather armour, gauntlets; fists
constexpr int32_t SETSUNA_RIGHT = 64, SETSUNA_BODY = 434, SETSUNA_ARM = 472;  // stiletto, leather coat, gloves

// Flags set on other maps that the household hears of (chapters 4 and 5).

// The herbs Setsuna finds missing and puts back.
constexpr int32_t ITEM_RED_SOMA = 1, HERBS_MISSING = 3;

// The goods.
constexpr int32_t ARMOURY_GOODS[] = {63, 64, 83, 102, 123, 143, 163, 183, 203, 223};
constexpr int32_t ARMOUR_GOODS[] = {403, 434, 435, 453, 473, 474};
constexpr int32_t KITCHEN_GOODS[] = {1, 2, 11, 12, 13};
constexpr int32_t MAGIC_GOODS[] = {123, 124, 152, 163, 242, 243, 436, 504, 505, 506};
template <std::size_t N>
constexpr int32_t count_of(const int32_t (&)[N]) { return static_cast<int32_t>(N); }

// ---- Lines that follow the story ---------------------------------------

const Line HOST_LINES[] = {
    {FLAG_MET_THE_HOST,
     "ヨイヅキ「カリンは　もんに、　セツナは　ここに。;ふたりとも　つれて　おいきなさい。;"
     "こよいは　きゃくまで　やすむと　いいわ。"},
    {FLAG_SETSUNA_JOINED,
     "ヨイヅキ「きゃくまの　ふとんは　ととのえて　あるわ。;つきが　たかい　うちに　おやすみなさい。"},
    {FLAG_MOON_PASS,
     "ヨイヅキ「きたのやまは　やかたの　きた。;てがたを　みせれば　みはりが　とおすわ。;"
     "かいだんの　きしに　よろしくね。"},
    {FLAG_AMANE_JOINED,
     "ヨイヅキ「てんかいの　うえは　だまりこんだ　まま。;ひがしの　ささのもりで　しりょうが;"
     "さわいで　いるわ。　みて　きて　くれる？"},
    {FLAG_THORN_COUNSEL,
     "ヨイヅキ「にしの　おおいわの　どうくつを　ぬければ;あなたたちの　たによ。;きずを　よんで　いらっしゃい。"},
    {FLAG_VILLAGE_CHANGED,
     "ヨイヅキ「みなみのむらへ　おいきなさい。;むらの　ひとたちが　まっているわ。"},
    {FLAG_ORACLE_READ,
     "ヨイヅキ「こだいしんでんの　いしが;わたしの　やかたを？;……こんやは　つきみに　しましょう。"},
    {FLAG_EVENING_ENDED,
     "ヨイヅキ「みなみの　セレスのまちへ。;ケツァルコアトルの　たにの　かぜには;きを　つけて　おいきなさい。"},
    {FLAG_STORM_FEATHER, "ヨイヅキ「そらの　はおうに　はこばれて;くるなんて。　……はなしを　きかせて;ちょうだい。"},
    {FLAG_MIRAGE_COUNSEL, "ヨイヅキ「しんきろうの　もりは　みなみの　はて。;……ぎんゆうの　うた、　なにを;うしなった　ひとの　うた　なのかしら。"},
    {FLAG_MIRAGE_WAKE, "ヨイヅキ「ゆめから　さめたのね。;おかえりなさい、　ユイナ。　リゼット。"},
    {FLAG_KANATA_COUNSEL, "ヨイヅキ「かぜの　ほこらは　にしの　はて。;……なみだは　もう　ふいたわ。;ソラハの　こと、　たのむわね。"},
    {FLAG_DAWN_SWORD, "ヨイヅキ「ソラハは　ねむって　いるだけ……;よかった。　ほんとうに　よかった。"},
    {FLAG_MOON_PATH, "ヨイヅキ「つきの　みちは　リゼットの　いえの;しょさいに。　くろい　かぜには;ヒナギの　ちからを　かりなさい。"},
    {FLAG_ZAIRA_DUEL, "ヨイヅキ「ザイラは　たみの　ために;たたかって　いたのね。;……よるの　がわにも　ひとの　こころが　あるわ。"},
    {FLAG_TWINS_CALMED, "ヨイヅキ「ふたごの　ひだねは　まもられたのね。;……つぎの　はなしは　てんかいへの;かいだんの　こと。　すこし　まって。"},
};

const Line GUEST_MAID_LINES[] = {
    {0, "メイド「ここは　おきゃくさまの　おへや。;いつ　どなたが　いらしても　いいように;まいにち　ととのえて　おりますの。"},
    {FLAG_GATE_TEST_WON, "メイド「カリンさまに　かったのですか！？;あの　かたの　おなか、;いつも　なって　いますのよ。"},
    {FLAG_MET_THE_HOST, "メイド「ごしゅじんさまと　おはなしを？;こよいは　この　へやを;おつかいくださいませ。"},
    {FLAG_SETSUNA_JOINED, "メイド「ふとんは　ひなたに　ほしました。;セツナさまの　ごめいれい　ですの。"},
    {FLAG_FIRST_DREAM, "メイド「よく　おやすみに　なれましたか？;……ゆめを？;つきの　よるには　よく　あることですわ。"},
    {FLAG_AMANE_JOINED, "メイド「てんかいの　きしさまの　ふとんも;ごよういしますわ。;……かたい　ほうが　おすき？"},
    {FLAG_THORN_COUNSEL, "メイド「くろい　うまの　むれ……？;にしの　ほうから　いやな　かぜが;ふいて　おります。"},
    {FLAG_VILLAGE_CHANGED, "メイド「むらの　かたは　みんな　ぶじ　なのですね。;……ほんとうに　よかった。"},
    {FLAG_EVENING_BEGUN, "メイド「こよいは　つきみ。;みなさまの　おふとんも　ほして　おきました。;……まだ　ねるには　はやいですわね。"},
    {FLAG_EVENING_ENDED, "メイド「つきみの　だいで　なにが？;ごしゅじんさまの　おかおが;すこし　やわらかく　なりましたわ。"},
    {FLAG_STORM_FEATHER, "メイド「おおきな　とりが　にわに！！;……あ、　みなさま　でしたの。;おふとん、　すぐ　ほしますわ。"},
    {FLAG_MIRAGE_SLEEP, "メイド「ユイナさまと　リゼットさまの;おふとんは　ととのえた　まま。;いつ　おかえりでも　いいように。"},
    {FLAG_MIRAGE_WAKE, "メイド「おかえりなさいませ、　ユイナさま！;……たくさん　ねむったので;こんやは　ねむれないかしら。"},
    {FLAG_MOON_PATH, "メイド「よるの　がわは　さむいと　ききます。;もうふを　いちまい　おもちに;なって。"},
};

const Line HALL_MAID_LINES[] = {
    {0, "メイド「ごしゅじんさまは　つきの　ようかい。;この　やかたの　つきは;いつも　まんげつ　ですのよ。"},
    {FLAG_MET_THE_HOST, "メイド「ごしゅじんさまが　あんなに　ながく;おはなしに　なるなんて。;よほど　だいじな　ことですのね。"},
    {FLAG_KARIN_JOINED, "メイド「カリンさまが　たびに？;……もんは　だれが　まもるのかしら。;あ、　わたしたち　ですわね。"},
    {FLAG_SETSUNA_JOINED, "メイド「セツナさまが　いないと　おさらの　かずが;あいません。;いま　なんまい　かしら。"},
    {FLAG_MOON_PASS, "メイド「つきの　てがたは　ごしゅじんさまの　しるし。;きたのやまの　みはりも;とおして　くれますわ。"},
    {FLAG_AMANE_JOINED, "メイド「きしさまは　とても　れいぎただしい　かた。;おじぎの　かくどまで;ぴったり　ですわ。"},
    {FLAG_FIRE_RING_MET, "メイド「ささのもりの　ひの　わ……？;ごしゅじんさまに;ごそうだん　なさいませ。"},
    {FLAG_THORN_COUNSEL, "メイド「みなさまの　ふるさとへ？;おおいわの　どうくつを　とおるのが;ちかみち　ですわ。"},
    {FLAG_THORN_WALL, "メイド「けがの　かたは　わたしたちの　へやに。;ごしゅじんさまが　おまちです。"},
    {FLAG_VILLAGE_CHANGED, "メイド「つきの　ぎしきを　はじめて　みました。;ひかりが　みっつ。;まるで　つきが　わらった　みたい。"},
    {FLAG_KINGS_BEATEN, "メイド「してんのう、　ですって？;よにん　いるから　してん……;そのまんま　ですわね。"},
    {FLAG_EVENING_BEGUN, "メイド「ミズハさまが　ひろまの　とけいを;ばらばらに　なさって……;あさまでに　もどるのかしら。"},
    {FLAG_EVENING_ENDED, "メイド「みなみへ？;ケツァルコアトルの　たにの　かぜは;とても　つよいと　ききますわ。"},
    {FLAG_MIRAGE_COUNSEL, "メイド「ミズハさまが　ひろまの　ゆかに;ずめんを　いっぱい……;あしの　ふみばも　ありませんわ。"},
    {FLAG_FLYING_SHIP, "メイド「やかたの　うえを　ふねが;とんで　いきましたの！！;ミズハさまが　てを　ふって……！"},
    {FLAG_MIRAGE_WAKE, "メイド「みなさま　おそろいで。;……ひろまが　にぎやかで;うれしいですわ。"},
    {FLAG_KANATA_COUNSEL, "メイド「ごしゅじんさまが　ないて　おられた;なんて……　はじめて　ですわ。;どうか　ごぶじで。"},
    {FLAG_MOON_PATH, "メイド「つきの　みちを　ひらくのは;ごしゅじんさまにも　たいへんな　こと。;ひとばん　ねむって　おられます。"},
    {FLAG_ZAIRA_DUEL, "メイド「まかいの　きしさまと　たたかった？;……こわく　ありませんでしたか。"},
};

const Line KITCHEN_MAID_LINES[] = {
    {0, "メイド「だいどころへ　ようこそ。;きょうの　ゆうげは　おだんご　ですの。"},
    {FLAG_GATE_TEST_WON, "メイド「カリンさまが　まけたのですって？;やけぐいの　ぶんも;おだんごを　ふやさなくちゃ。"},
    {FLAG_KARIN_JOINED, "メイド「カリンさまが　いないと;おだんごが　あまりますわ。;……おひとつ　いかが？"},
    {FLAG_SETSUNA_JOINED, "メイド「セツナさまが　やくそうの　かずを;かぞえて　いかれました。;ついでに　おさとうの　かずも。"},
    {FLAG_AMANE_JOINED, "メイド「きしさまは　なにを　めしあがるのかしら。;てんかいの　おりょうりは;くもの　あじ？"},
    {FLAG_THORN_COUNSEL, "メイド「たびの　おべんとう、　つめて　おきましたわ。;……カリンさまの　ぶんは　みっつ。"},
    {FLAG_THORN_WALL, "メイド「けがの　かたに　おかゆを　たきますわ。;あつい　うちに　はこばなくちゃ。"},
    {FLAG_VILLAGE_CHANGED, "メイド「おかゆを　たべた　あの　かた、;みんな　ぶじだと　きいて;ないて　おられましたわ。"},
    {FLAG_EVENING_BEGUN, "メイド「つきみだんごを　ひゃっこ。;……カリンさまが　いらっしゃる　まえに;かくさなくちゃ。"},
    {FLAG_EVENING_ENDED, "メイド「だんごが　ひゃっこ　きえましたわ。;……わたし、　かぞえて　いたのに。"},
    {FLAG_STORM_FEATHER, "メイド「そらから　おかえりですって！？;おなか　すいた　でしょう。;……カリンさまの　ぶんは　みっつ。"},
    {FLAG_MIRAGE_SLEEP, "メイド「ユイナさまが　ねむった　まま？;……カリンさまが　だんごを　ひとつも;めしあがらないなんて。"},
    {FLAG_MIRAGE_WAKE, "メイド「おめざめの　おいわいに;だんごを　にひゃっこ！;……カリンさま、　ふたつまで　ですわ。"},
    {FLAG_MOON_PATH, "メイド「よるの　がわの　ひとたちは;おなかを　すかせて　いるそうですわ。;おべんとう、　おおめに　つめました。"},
};

const Line COURT_MAID_LINES[] = {
    {0, "メイド「にわの　じゃりには　まいあさ;つきの　もようを　かいて　おりますの。"},
    {FLAG_GATE_TEST_WON, "メイド「カリンさまを　たおしたの！？;もんばんに　なって;はじめての　まけ　ですわ。"},
    {FLAG_MET_THE_HOST, "メイド「やぶれた　ふういんの　はなし、;わたしたちも　うわさで　ききました。;こわいですわ。"},
    {FLAG_MOON_PASS, "メイド「きたのやまは　やかたの　きた。;ぬしの　いのししが;あばれて　いると　ききます。"},
    {FLAG_MOUNTAIN_LORD_CALMED, "メイド「やまの　なきごえが　やみましたわ。;ぬしさまを　しずめて;くださったのですね。"},
    {FLAG_THORN_COUNSEL, "メイド「やかたの　したの　みちを;くろい　うまが　にしへ;かけていくのを　みましたの……"},
    {FLAG_THORN_WALL, "メイド「けがの　かたが　はこばれて　きましたわ！;いまは　わたしたちの　へやに。"},
    {FLAG_VILLAGE_CHANGED, "メイド「いばらが　とけたと　いう　しらせが;かぜに　のって;とどきましたわ。"},
    {FLAG_EVENING_BEGUN, "メイド「もんは　あさまで　しめて　おきます。;こよいは　おそとに　でられませんわ。"},
    {FLAG_EVENING_ENDED, "メイド「もんを　あけましたわ。;よいこと　ばかりの　たびに;なりますように。"},
    {FLAG_MIRAGE_COUNSEL, "メイド「みなみの　もりの　まぼろし……;みに　いく　ひとは　かえって　こないと;いう　うわさですわ。　どうか　ぶじで。"},
    {FLAG_FLYING_SHIP, "メイド「にわの　じゃりに　ふねの　かげが;うつりましたわ。　……つきの　もようが;けされて　しまいました。"},
    {FLAG_KANATA_COUNSEL, "メイド「カナタさま……　むかし　ソラハさまと;いっしょに　この　にわで;つきを　みて　おられた　かたですわ。"},
    {FLAG_MOON_PATH, "メイド「ゆうべ　つきが　いっしゅん;きえましたの。　みちを　ひらいた;しるし　ですって。"},
};

const Line POND_MAID_LINES[] = {
    {0, "メイド「この　いけには　よる　つきが　ふたつ;うつるの。　そらの　つきと;ごしゅじんさまの　つき。"},
    {FLAG_MET_THE_HOST, "メイド「ここのつの　ほこら……;むかしは　この　にわまで;うたが　きこえたそうですわ。"},
    {FLAG_FIRST_DREAM, "メイド「ひかりの　ひとの　ゆめ？;……この　いけも　むかし;そんな　ひとを　うつしたそうですよ。"},
    {FLAG_AMANE_JOINED, "メイド「アマネさまが　いけを　のぞいて;おられました。;てんかいを　さがして　いるみたい。"},
    {FLAG_VILLAGE_CHANGED, "メイド「つきが　いつもより　あかるい　よる。;きっと　ぎしきの　おかげ　ですわ。"},
    {FLAG_EVENING_BEGUN, "メイド「シオンさまが　いけを　のぞいて;おられますわ。;つきが　ふたつ、　みえるかしら。"},
    {FLAG_EVENING_ENDED, "メイド「あかい　はっぱが　いけに　いっぱい。;……この　きせつに？　ふしぎですわ。"},
    {FLAG_STORM_FEATHER, "メイド「いけに　おおきな　はねが;いちまい　おちて　いましたの。;そらの　はおうの　おとしもの？"},
    {FLAG_MIRAGE_SLEEP, "メイド「いけに　うつる　つきが　ひとつ;たりませんの。　……ユイナさまが;いないから　かしら。"},
    {FLAG_MIRAGE_WAKE, "メイド「いけの　つきが　ふたつに;もどりましたわ。　……おかえりなさいませ。"},
    {FLAG_MOON_PATH, "メイド「いけの　そこに　くらい　そらが;うつって……　よるの　がわ　かしら。"},
};

const Line KARIN_LINES[] = {
    {FLAG_GATE_TEST_WON, "カリン「ヨイヅキさまは　おくの　つきのま！;まっすぐ　いって　あがれば　いいよ！"},
};

const Line SETSUNA_LINES[] = {
    {0, "セツナ「つきみやかたの　しつじ、;セツナと　もうします。;ごしゅじんさまが　おまちです。"},
};

const Line VILLAGER_LINES[] = {
    {FLAG_THORN_WALL, "むらびと「う……　むらに　くろい　きしが……;みんなを……　たすけて……"},
    {FLAG_VILLAGE_CHANGED, "むらびと「みんな　いきてる……　よかった……;せんせいに　はやく　あいたい。;むらの　おかで　まってる　はずだ。"},
};

const Line MIRROR_LINES[] = {
    {0, "まるい　かがみが　まつられている。;……つきだけを　うつしている。"},
    {FLAG_VILLAGE_CHANGED, "まるい　かがみに　みなみのむらが　うつる。;やけた　いえの　まえで;ひとびとが　たきだしを　している。"},
    {FLAG_MOON_PATH, "まるい　かがみに　くらい　そらが　うつる。;ほしの　ない　そらの　したで;ちいさな　ひが　ゆれている……"},
};

const Line POLKA_LINES[] = {
    {0, "ポルカ「あら、　また　あったわね！！;わたしは　いつも　さきまわり。;ここの　しなは　つきの　まどうぐよ！"},
    {FLAG_AMANE_JOINED, "ポルカ「あら、　また　あったわね！！;てんかいの　きし？　すてき！;おまもり、　いかが？"},
    {FLAG_VILLAGE_CHANGED, "ポルカ「あら、　また　あったわね！！;むらの　こと　きいたわ。;……ぶじで　よかった。"},
    {FLAG_MIRAGE_COUNSEL, "ポルカ「あら、　また　あったわね！！;しんきろうの　もり？　まぼろしに　きく;おまもりは　ない　けど、　みて　いって！"},
    {FLAG_MIRAGE_WAKE, "ポルカ「あら、　また　あったわね！！;ねぼすけさんたち、　おはよう。;……しんぱい　なんか　してないわよ。"},
    {FLAG_MOON_PATH, "ポルカ「あら、　また　あったわね！！;まかいにも　さきまわり？　……さすがに;ほうきでは　むりね。"},
};

// The talking person idiom with the line of the moment.
template <std::size_t N>
void say_latest(const Line (&rows)[N]) {
  say({latest(rows)});
}

// ---- The host's beats ---------------------------------------------------

void audience() {
  face_party(HOST);
  tell({"ヨイヅキ「ようこそ、　つきみやかたへ。;わたしは　ヨイヅキ。;この　やかたの　あるじよ。",
        "ヨイヅキ「ふういんが　やぶれた　よる、;そらが　さける　おとを　ききました。;……いつか　くると　おもっていたわ。",
        "ヨイヅキ「この　ちは　ここのつの　ほこらの　うたで;むすばれて　いた。;その　うたが　ふういん。",
        "リゼット「ここのつの　ほこら……！;おばあちゃんの　ほんと　おなじだ！！",
        "ヨイヅキ「うたは　とうに　わすれられて;いまは　てんかいで　ひとりの　もりびとが;だまって　うたい　つづけて　いるの。",
        "ユイナ「その　ひとに　あえば　なにか　わかる？",
        "ヨイヅキ「てんかいへの　みちは　きたのやまの　うえ。;したの　かいだんは;てんかいの　きしが　まもって　いるはず。",
        "ヨイヅキ「きしに　あって　わけを　ききなさい。;もんの　カリンと　この　セツナを;つれて　おいきなさい。"});
  set_flag(FLAG_MET_THE_HOST);
  end_event();
}

void moon_pass() {
  face_party(HOST);
  tell({"ヨイヅキ「おはよう。　……よく　ねむれた？",
        "ユイナ「ひかりの　ひとの　ゆめを　みた。;『ごめんね』って。;ロッドが　まだ　あたたかい。",
        "ヨイヅキ「……そう。　その　ロッドは;てんの　ぬので　できているわ。;だれかが　あなたを　まもって　いるのね。",
        "ヨイヅキ「これを　もって　おいきなさい。;つきの　てがた。　きたのやまの　みはりが;みちを　あけて　くれるわ。",
        "つきの　てがた　を　うけとった！"});
  set_flag(FLAG_MOON_PASS);
  end_event();
}

void thorn_counsel() {
  face_party(HOST);
  tell({"ヨイヅキ「ささのもりの　ひの　わに;おいかえされたのね。;あの　もりの　ぬしは　きが　みじかいから。",
        "ヨイヅキ「それより　しりょうが　さまよう　わけ。;さかいが　うすく　なって　いるの。",
        "ヨイヅキ「うすく　なり　はじめたのは　ふういんの;きずから。　あなたの　たにの　いしのまよ、;ユイナ。",
        "アマネ「その　きずなら　わたしが　よめる。;てんかいの　きしは;きずあとを　よむ　すべを　しっている。",
        "ヨイヅキ「いえに　かえって　きずを　よみなさい。;……にしで　くろい　うまの　むれが;みられて　いるわ。　きを　つけて。"});
  set_flag(FLAG_THORN_COUNSEL);
  end_event();
}

void moon_rite() {
  face_party(HOST);
  tell({"ヨイヅキ「けがの　ひとは　メイドたちに;まかせたわ。　くすりが　きいて;いまは　ねむって　いる。",
        "ヨイヅキ「いばらの　むこうの　むらを;つきの　かがみに　うつすわ。　……みて。"});
  set_event_music(MUSIC_REVELATION, 0);
  flash();
  tell({"かがみに　もえる　むらが　うつった。;……けれど　ひとびとは　みな　おかの　うえ。;だれも　たおれては　いない。",
        "リゼット「むらが……！！;せんせいは！？　ミナちゃんは！？",
        "ユイナ「おちついて。　みんな　いきてる。;……いえは　たてなおせる。",
        "ヨイヅキ「くろい　いばらは　つきの　ちからで;とかせるわ。;つきの　ぎしきを　はじめましょう。"});
  for (int32_t i = 0; i < 3; ++i) {
    flash();
    wait_frames(4);
  }
  tell({"ヨイヅキ「……いばらは　とけたわ。;みなみのむらへ　おいきなさい。;みなが　まっている。"});
  set_flag(FLAG_VILLAGE_CHANGED);
  play_map_music(MAP_MANSION);
  end_event();
}

// ---- The counsels of chapters 4 and 5 (62, 82, 91) -------------------------

// Back from the sky mountain: the minstrel's winds point to a mirage in the
// southern forest; Mizuha spreads her flying-ship plans over the floor.
void mirage_counsel() {
  face_party(HOST);
  tell({"ヨイヅキ「おかえりなさい。　そらの　はおうに;はこばれて　くるなんて。;やかたじゅう　おおさわぎ　だったわ。",
        "ヨイヅキ「あの　とりを　まどわせた　かぜ……;ぎんゆうの　うたが　ふかせた　かぜは;みなみの　もりへ　ながれて　いたの。",
        "ヨイヅキ「みなみの　しんきろうの　もり。;そこに　ない　はずの　むらが　みえると;いう　うわさが　あるわ。",
        "ココネ「……あの　うたの　ぬし、;そこに　いる　きが　します。",
        "ミズハ「それより　みて　みて！！;あらしの　はねが　あれば　そらとぶ　ふねが;つくれるんだよ！！　ずめん　かいた！！",
        "ミズハは　ゆか　いっぱいに　ずめんを　ひろげた！",
        "セツナ「ミズハさま、　ごしゅじんさまの;ゆか　です。　……ずめんが　にまい;たりません。",
        "ミズハ「あとは　じょうぶな　ふねの　ほねぐみ！;セレスの　ふなだいくさんに　ずめんを;おくって　おくね！！",
        "ユイナ「まずは　みなみの　もり。;ふねは　ミズハに　まかせる。"});
  set_flag(FLAG_MIRAGE_COUNSEL);
  end_event();
}

// After the minstrel's confession: the host weeps at カナタ's name and sends
// them to the wind shrine, whose oracle can reach the heavens.
void kanata_counsel() {
  face_party(HOST);
  tell({"ユイナ「ぎんゆうが　はなした。;ふういんを　きったのは　カナタ。;ソラハの　まもりての　てんし。",
        "ヨイヅキ「……カナタが？",
        "ヨイヅキ「あの　こは　ソラハを　だれよりも;だいじに　して　いた。;……だから　なのね。"});
  set_event_music(MUSIC_SORROW, 0);
  tell({"ヨイヅキは　しずかに　なみだを　こぼした……",
        "セツナ「……ごしゅじんさま。",
        "ヨイヅキ「だいじょうぶ。　……おききなさい。;にしの　はての　いわばに;かぜの　ほこらが　あるわ。",
        "ヨイヅキ「そこの　みこは　てんかいの　こえを;きく　ことが　できるの。;そらとぶ　ふねで　しか　いけない　ばしょ。",
        "ヨイヅキ「ソラハの　ようすを;たずねて　きて　ちょうだい。",
        "アマネ「なみだは　はじと　おそわった。;……ちがったのだな。"});
  set_flag(FLAG_KANATA_COUNSEL);
  play_map_music(MAP_MANSION);
  end_event();
}

// After the souls went home: ザイラ must now open the gate from the night
// side; the host opens a moon-path through the rift under Lisette's house
// and warns of the black wind: ask ヒナギ on the sky mountain's peak.
void moon_path_counsel() {
  face_party(HOST);
  tell({"ヨイヅキ「しのおうが　たおれ、　たましいは;かえったわ。　……でも　もんは　まだ;ねらわれて　いる。",
        "ヨイヅキ「まかいの　きし　ザイラ。;めいかいの　みちが　とざされた　いま、;よるの　がわから　もんを　ひらく　はず。",
        "ヨイヅキ「リゼットの　いえの　した、;いしのまの　さけめに　つきの　みちを;ひらくわ。　よるの　がわへ　つづく　みち。"});
  set_event_music(MUSIC_REVELATION, 0);
  for (int32_t i = 0; i < 3; ++i) {
    flash();
    wait_frames(4);
  }
  tell({"ヨイヅキ「……みちは　ひらいたわ。;リゼットの　いえの　しょさいに;つながって　いるはずよ。",
        "リゼット「わたしの　いえ！？;おばあちゃんの　しょさいに！？",
        "ヨイヅキ「きを　つけて。　まかいには;くろい　かぜが　ふいて　いる。;わざわいを　はこぶ　かぜ。",
        "ヨイヅキ「スカイマウンテンの　いただきに;ヒナギと　いう　かみが　いるわ。;わざわいを　あつめる　かみさま。",
        "ユイナ「ヒナギ……　むらの　はずれで;いちど　みかけた。　たずねて　みる。"});
  set_flag(FLAG_MOON_PATH);
  play_map_music(MAP_MANSION);
  end_event();
}

// ---- The evening of wishes (33-41) ------------------------------------------

bool evening() { return flag(FLAG_EVENING_BEGUN) && !flag(FLAG_EVENING_ENDED); }

// Entering with the oracle's words: Setsuna announces the moon-viewing, the
// party comes in through the gate, a maid shuts it, and the heroine walks
// the mansion alone while the six stand about it.
void evening_invitation() {
  tell({"セツナ「おかえりなさいませ。;……ごしゅじんさまより　ことづてが　ございます。",
        "セツナ「こよいは　つきみの　うたげ。;みなさま　やかたで　ごゆるりと。;もんは　よるの　あいだ　しめさせて　いただきます。"});
  for (int32_t i = 0; i < 3; ++i) move_party(1, DIR_UP);
  play_se(SE_CONFIRM_SOUND);
  tell({"メイド「もんを　しめますわね。;……おやすみなさいませ、　そとの　かぜ。",
        "リゼット「つきみだって！！;ねえ　ユイナ、　みんなと　はなしに　いこうよ！",
        "セツナ「ミズハさまは　ひろまの　とけい、;アマネさまは　きたの　えんがわ、;カリンは　だいどころ、;シオンさまは　いけの　ほとりに。",
        "セツナ「ホムラさまは　にわの　ひばち。;わたくしは　ごしゅじんさまの　さかずきを;ととのえて　まいります。"});
  set_flag(FLAG_EVENING_BEGUN);
  end_event();
}

// A first talk of the evening counts once: its flag and one more talk.
void counted(int32_t talk_flag) {
  if (flag(talk_flag)) return;
  set_flag(talk_flag);
  story_values[VALUE_EVENING_TALKS] += 1;
}

void evening_mizuha() {
  say({"ミズハ「あっ　ユイナ！　この　とけい、;いっぷん　おくれてたの！;いま　なおしてる　とこ！",
       "ミズハ「ねえ　きいて。　あたし　いつか;じぶんの　きかいで　そらを　とびたいんだ！;ずーっと　かんがえてたんだ！！",
       "ミズハ「ちょうろうたちは　ゆめだって　いうけど。;ちょうろうたちの　あたまは;おさらより　かたいの！",
       "リゼット「とんだら　いちばんに　のせてね！;そらから　みた　ちずを　かきたいの！",
       "ユイナ「そのときは　わたしも　のる。;……ねじが　たりて　いたらね。"});
  counted(FLAG_EVENING_MIZUHA);
}

void evening_amane() {
  say({"アマネ「……ユイナどのか。;つきを　みて　いた。;てんかいは　あの　つきより　たかい。",
       "アマネ「ほうこくする。　わたしは　したの　かいだんを;まもって　いながら、　なにも　みていない。;ふういんが　きられた　よるも。",
       "アマネ「このままでは　てんかいに　かえれぬ。;かえるなら、　それに　ふさわしい;きしと　なって　からだ。",
       "リゼット「アマネさん、　もう　じゅうぶん;りっぱだと　おもうけどなあ。",
       "ユイナ「みて　いなかったなら、;これから　みればいい。;わたしも　おぼえて　いない　ほうだから。"});
  counted(FLAG_EVENING_AMANE);
}

void evening_karin() {
  say({"カリン「もぐもぐ……　あっ　ユイナ！;だんご　ひとつ　もらい！;……ふたつ！　……みっつ！！",
       "カリン「ねえ、　ミスリルこうざんの　おくに;おっきな　かめが　ねてるの。;ししょうが　われなかった　こうら。",
       "カリン「われない　こうらは　ない。;ししょうの　くちぐせ。　だから　あたしが　わる！;……この　だんご　たべたらね。",
       "リゼット「だんごの　ほうが　さきなんだ……",
       "ユイナ「そのときは　てつだう。;……だんごは　ひとり　ふたつまで。"});
  counted(FLAG_EVENING_KARIN);
}

void evening_shion() {
  say({"シオン「あらあら、　ユイナさん。;いけに　つきが　ふたつ;うつって　いますのよ。",
       "シオン「あちらは　ゆうぐれ　ばかり。;あさひは　どんな　いろ？;……いちどで　いいから　みて　みたいの。",
       "リゼット「あさひはね、　きんいろで;ちょっと　まぶしくて……;えっと、　いっしょに　みれば　わかるよ！",
       "ユイナ「たびが　おわったら　みんなで　みよう。;……ねぼう　しなければ。",
       "シオン「ふふ。　いまどきの　こは　せっかちね。;きらいじゃ　ないけれど。"});
  counted(FLAG_EVENING_SHION);
}

void evening_setsuna() {
  say({"セツナ「ごしゅじんさまの　さかずきを;ととのえて　おります。;おすきな　つきの　さけ　です。",
       "セツナ「ごしゅじんさまが　わらわなくなって;ひさしいのです。;ふういんの　やぶれた　よるから　いちども。",
       "セツナ「ごしゅじんさまの　わらいごえを;もういちど。　それだけです。",
       "リゼット「……セツナさん。",
       "ユイナ「ききたいね、　その　わらいごえ。;わたしたちも　てつだう。",
       "セツナ「おそれいります。;……いまのは　じょうだん　では　ありません。"});
  counted(FLAG_EVENING_SETSUNA);
}

void evening_homura() {
  say({"ホムラ「……なんだ、　ユイナか。;ひの　ばんだ。;つきみにも　ひは　いるだろ。",
       "ホムラ「ししょうの　ほしびは　あの　よるに　きえた。;あたしは　それを　もういちど　ともしたい。",
       "ホムラ「けがれの　ない　ひで　ともせば;ほしびは　もどるって　ししょうが　いってた。;どこに　あるかは　わからねえけどな。",
       "リゼット「けがれの　ない　ひ……;おばあちゃんの　ほんで　さがして　みる！",
       "ユイナ「みつけたら　おしえる。;ひを　つけるのは　あなたの　しごと。",
       "ホムラ「……へっ。　わるくねえ。"});
  counted(FLAG_EVENING_HOMURA);
}

// A talk already had: a line of the moment, nothing counted.
const char* const EVENING_AGAIN[] = {
    "ミズハ「とけいは　なおったよ！;つぎは　そらを　とぶ　ばん！！",
    "アマネ「つきが　きれいだ。;……そなたたちと　みる　つきは;わるく　ない。",
    "カリン「だんご、　もう　ない……;……セツナに　かぞえられてた。",
    "シオン「ふふ。　ねぼうは　しませんわ。;……たぶん。",
    "セツナ「さかずきの　かずは　ななつ。;……みなさまの　ぶんも　ございます。",
    "ホムラ「さむいのか？　ほら、　こっち　こいよ。",
};

struct EveningTalk {
  int32_t slot, entry, talk_flag;
  MapPoint at;
  void (*first)();
};
const EveningTalk EVENING_SIX[] = {
    {EVE_MIZUHA, ENTRY_MIZUHA, FLAG_EVENING_MIZUHA, M10_HALL_CLOCK, evening_mizuha},
    {EVE_AMANE, ENTRY_AMANE, FLAG_EVENING_AMANE, M10_BALCONY, evening_amane},
    {EVE_KARIN, ENTRY_KARIN, FLAG_EVENING_KARIN, M10_KITCHEN_SPOT, evening_karin},
    {EVE_SHION, ENTRY_SHION, FLAG_EVENING_SHION, M10_POND_SIDE, evening_shion},
    {EVE_SETSUNA, ENTRY_SETSUNA, FLAG_EVENING_SETSUNA, M10_HOST_CUP, evening_setsuna},
    {EVE_HOMURA, ENTRY_HOMURA, FLAG_EVENING_HOMURA, M10_BRAZIER_SIDE, evening_homura},
};

void the_six() {
  for (std::size_t i = 0; i < std::size(EVENING_SIX); ++i) {
    const EveningTalk& t = EVENING_SIX[i];
    if (!person(t.slot, t.at, sprite_of_entry(t.entry), evening() ? STANDS : GONE)) continue;
    if (flag(t.talk_flag)) say({EVENING_AGAIN[i]});
    else t.first();
  }
}

// The host in the moon hall: talk to everybody first; then her thanks and
// the moon terrace (40).
void evening_host() {
  if (story_values[VALUE_EVENING_TALKS] < EVENING_TALKS_NEEDED) {
    say({"ヨイヅキ「みんなと　おはなし　してらっしゃい"});
    return;
  }
  face_party(HOST);
  tell({"ヨイヅキ「……みんなと　はなして　きたのね。",
        "ヨイヅキ「ありがとう、　ユイナ。;あの　こたちの　ねがい、　きいて　くれて。;ひとりで　せおうには　おもい　ものばかり。",
        "ヨイヅキ「さあ、　つきみの　だいへ　まいりましょう。;わたしからも　だいじな　はなしが　あるの。"});
  set_flag(FLAG_TO_THE_TERRACE);
  warp(MAP_MANSION, M10_TERRACE_ARRIVAL.x, M10_TERRACE_ARRIVAL.y, FX_CLOSE, FX_OPEN);
  end_event();
}

// On the terrace (41): クレハ's leaves, the two missing friends, and the
// road south. The six are with the party again and the gate is open.
void terrace_scene() {
  set_event_music(MUSIC_REVELATION, 0);
  wait_frames(4);
  tell({"ヨイヅキ「きれいな　つきね。;……むかし　ここで　みっつの　さかずきを;ならべた　ものよ。"});
  flash();
  place_slot(KUREHA, M10_TERRACE_KUREHA.x, M10_TERRACE_KUREHA.y);
  configure_slot(KUREHA, SPRITE_KUREHA, TRIGGER_NONE, DIR_DOWN, 1, 0, 1);
  tell({"クレハ「あははっ！　はっぱの　シャワー！;びっくりした？"});
  flash();
  tell({"あかい　はっぱが　つきの　ひかりの　なかを;ひらひらと　まいおちる……",
        "リゼット「わあ……！　きれい……！！",
        "ヨイヅキ「クレハ、　いたずらは　ほどほどに。;……でも　ありがとう。　いい　はなむけね。"});
  configure_slot(KUREHA, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  tell({"ヨイヅキ「ソラハと　カナタ。;わたしの　ふるい　ともだち。;ふたりとも　ふういんの　よるから　ゆくえしれず。",
        "ヨイヅキ「ソラハは　てんかいの　もりびと。;ひとりで　ふういんの　うたを　うたって　いた。;カナタは　その　まもりての　てんし。",
        "ユイナ「……しんでんの　へきがの　ふたり。",
        "ヨイヅキ「みなみへ　おいきなさい。;ケツァルコアトルの　たにを　こえた　さきに;しんでんの　まち、　セレスが　あるわ。",
        "ヨイヅキ「そこの　みこは　いちばん　ふるい;うたを　まもって　いるの。;きっと　ちからに　なって　くれる。",
        "ユイナ「いきましょう。;よあけまでは　まだ　じかんが　ある。"});
  set_flag(FLAG_EVENING_ENDED);
  party_sprite_override = 0;
  play_map_music(MAP_MANSION);
  end_event();
}

void the_evening() {
  if (scene(EVENING_SCENE, M10_ENTRY, SPRITE_NONE, flag(FLAG_ORACLE_READ) && !flag(FLAG_EVENING_BEGUN)))
    evening_invitation();
  // The heroine walks alone while the six stand about the mansion.
  if (evening()) {
    party_sprite_override = 1;
    party_sprite_base = PARTY_AS_YUINA;
  }
  the_six();

  // The gate is shut for the night.
  place_slot(SHUT_GATE, M10_GATE.x, M10_GATE.y);
  configure_slot(SHUT_GATE, evening() ? CELL_DOOR : SPRITE_NONE, evening() ? TRIGGER_TALK : TRIGGER_NONE, 0, 0,
                 evening() ? 0 : 1, 0);
  if (current_event == SHUT_GATE && evening())
    read_out({"もんは　しまっている。;……こよいは　つきみの　よる。"});

  const bool on_terrace = flag(FLAG_TO_THE_TERRACE) && !flag(FLAG_EVENING_ENDED);
  if (scene(TERRACE_HOST, M10_TERRACE_HOST, on_terrace ? SPRITE_HOST : SPRITE_NONE, on_terrace)) terrace_scene();
}

// A beat of the host: due once `after` (and `also`, if any) is set and
// `sets` is not; the first due row runs.
struct HostBeat {
  int32_t after, also, sets;
  void (*run)();
};
const HostBeat HOST_BEATS[] = {
    {FLAG_GATE_TEST_WON, 0, FLAG_MET_THE_HOST, audience},
    {FLAG_FIRST_DREAM, 0, FLAG_MOON_PASS, moon_pass},
    {FLAG_FIRE_RING_MET, 0, FLAG_THORN_COUNSEL, thorn_counsel},
    {FLAG_THORN_WALL, 0, FLAG_VILLAGE_CHANGED, moon_rite},
    {FLAG_EVENING_BEGUN, 0, FLAG_TO_THE_TERRACE, evening_host},
    {FLAG_STORM_FEATHER, 0, FLAG_MIRAGE_COUNSEL, mirage_counsel},
    {FLAG_MINSTREL_CONFESSED, 0, FLAG_KANATA_COUNSEL, kanata_counsel},
    {FLAG_SOULS_GONE_HOME, 0, FLAG_MOON_PATH, moon_path_counsel},
};

void talk_to_host() {
  for (const HostBeat& b : HOST_BEATS)
    if (flag(b.after) && (b.also == 0 || flag(b.also)) && !flag(b.sets)) {
      b.run();
      return;
    }
  say_latest(HOST_LINES);
}

// ---- Karin, Setsuna -----------------------------------------------------

void gate_test() {
  EventSlot& s = event_table[KARIN];
  face_party(KARIN);
  tell({"カリン「とまれ！！　ここは　つきみやかたの　もん！;あたし　カリン！　もんばん！;……おなか　すいた！！",
        "カリン「ヨイヅキさまに　あいたいって？;カリン「とおりたきゃ　あたしの　こぶしを　こえていきな！！",
        "ユイナ「……てかげんは　しない。　そちらも　どうぞ。"});
  start_battle(TROOP_GATEKEEPER, BG_GATE, MUSIC_BOSS, 1, 1);
  tell({"カリン「いったあ……！！;つよいね　あんたたち！　まけた！",
        "カリン「いいよ、　とおって！;ヨイヅキさまは　おくの　つきのまに　いるよ！"});
  walk_slot(KARIN, {DIR_UP, DIR_UP, DIR_LEFT, DIR_LEFT});
  s.dir = DIR_RIGHT;
  set_flag(FLAG_GATE_TEST_WON);
  end_event();
}

void karin_joins() {
  set_event_music(MUSIC_JOINING, 0);
  face_party(KARIN);
  tell({"カリン「はなし、　おわった？;……ねえ、　あたしも　つれてって！",
        "カリン「もんばんって　ひまでさ。;ほんきで　なぐりあえる　あいてが;ほしかったんだ。　……あと　ごはん。",
        "ユイナ「……ごはんの　ほうが　ほんねに　きこえる。",
        "カリン「うしろは　まかせた！　まえは　まかせろ！！",
        "カリン　が　なかまになった！！"});
  recruit(ENTRY_KARIN, RECRUIT_LEVEL, 0, 0, KARIN_BODY, KARIN_ARM);
  set_flag(FLAG_KARIN_JOINED);
  play_map_music(MAP_MANSION);
  end_event();
}

void setsuna_joins() {
  set_event_music(MUSIC_JOINING, 0);
  face_party(SETSUNA);
  tell({"セツナ「ごしゅじんさまの　おいいつけにより;わたくしも　おともいたします。",
        "セツナ「では　さっそく。　おにもつ　はいけん。;……やくそうが　みっつ　たりません。",
        "リゼット「えっ、　かぞえてたの！？",
        "セツナ「ほじゅう　して　おきました。;いまのは　じょうだん　では　ありません。"});
  play_se(SE_TREASURE);
  add_item(ITEM_RED_SOMA, HERBS_MISSING);
  tell({"あかのソーマ　を　３こ　てにいれた", "セツナ　が　なかまになった！！"});
  recruit(ENTRY_SETSUNA, RECRUIT_LEVEL, SETSUNA_RIGHT, 0, SETSUNA_BODY, SETSUNA_ARM);
  set_flag(FLAG_SETSUNA_JOINED);
  play_map_music(MAP_MANSION);
  end_event();
}

// ---- The guest bed --------------------------------------------------------

void first_night() {
  tell({"ふかふかの　ふとんだ。　……すこし　やすもう。"});
  flash();
  wait_frames(8);
  tell({"……ゆめの　なかで;ひかりを　まとった　ひとが　こちらを　みている。",
        "ひかりの　ひと「ユイナ……　ごめんね",
        "ユイナ「……まって。　あなたは　だれ……？"});
  flash();
  wait_frames(8);
  full_recovery(0);
  tell({"……めが　さめた。　まどの　そとは　あさの　ひかり。;てのなかの　ロッドが;ほんのり　あたたかい。",
        "ユイナ「（……ゆめ？　それにしては　あたたかい。）"});
  set_flag(FLAG_FIRST_DREAM);
  end_event();
}

void rest() {
  tell({"ふかふかの　ふとんだ。　すこし　やすもう。"});
  flash();
  wait_frames(1);
  flash();
  wait_frames(1);
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

void guest_bed() {
  if (!flag(FLAG_SETSUNA_JOINED))
    read_out({"ととのえられた　ふとんが　しいてある。;……いまは　まだ　やすむ　ときでは　ない。"});
  else if (!flag(FLAG_FIRST_DREAM))
    first_night();
  else
    rest();
}

// ---- Shops ----------------------------------------------------------------

void shop(int32_t keeper_sprite, const int32_t* goods, int32_t count) {
  open_shop(keeper_sprite + 1, goods, count);
  close_message();
  end_event();
}

void magic_shop() { polka_shop(POLKA, latest(POLKA_LINES), MAGIC_GOODS, count_of(MAGIC_GOODS)); }

void shops() {
  if (counter(ARMOURY_KEEPER, M10_ARMOURY_KEEPER, SPRITE_RETAINER, ARMOURY_COUNTER, M10_ARMOURY_COUNTER))
    shop(SPRITE_RETAINER, ARMOURY_GOODS, count_of(ARMOURY_GOODS));
  if (counter(ARMOUR_KEEPER, M10_ARMOUR_KEEPER, SPRITE_MAID, ARMOUR_COUNTER, M10_ARMOUR_COUNTER))
    shop(SPRITE_MAID, ARMOUR_GOODS, count_of(ARMOUR_GOODS));
  if (counter(KITCHEN_KEEPER, M10_KITCHEN_KEEPER, SPRITE_MAID, KITCHEN_COUNTER, M10_KITCHEN_COUNTER))
    shop(SPRITE_MAID, KITCHEN_GOODS, count_of(KITCHEN_GOODS));
  if (counter(POLKA, M10_MAGIC_KEEPER, SPRITE_POLKA, MAGIC_COUNTER, M10_MAGIC_COUNTER)) magic_shop();
}

// ---- The household ----------------------------------------------------------

void household() {
  if (person(HOST, M10_HOST, SPRITE_HOST, STANDS)) talk_to_host();

  const bool karin_waits = !flag(FLAG_KARIN_JOINED);
  if (person(KARIN, flag(FLAG_GATE_TEST_WON) ? M10_GATE_SIDE : M10_GATE, sprite_of_entry(ENTRY_KARIN),
             karin_waits ? STANDS : GONE)) {
    if (!flag(FLAG_GATE_TEST_WON)) gate_test();
    else if (flag(FLAG_MET_THE_HOST)) karin_joins();
    else say_latest(KARIN_LINES);
  }

  if (person(SETSUNA, M10_SETSUNA, sprite_of_entry(ENTRY_SETSUNA), flag(FLAG_SETSUNA_JOINED) ? GONE : STANDS)) {
    if (flag(FLAG_MET_THE_HOST)) setsuna_joins();
    else say_latest(SETSUNA_LINES);
  }

  if (person(GUEST_MAID, M10_GUEST_MAID, SPRITE_MAID, STANDS)) say_latest(GUEST_MAID_LINES);
  if (person(HALL_MAID, M10_HALL_MAID, SPRITE_MAID, STANDS)) say_latest(HALL_MAID_LINES);
  if (person(KITCHEN_MAID, M10_KITCHEN_MAID, SPRITE_MAID, WANDERS)) say_latest(KITCHEN_MAID_LINES);
  if (person(COURT_MAID, M10_COURT_MAID, SPRITE_MAID, WANDERS)) say_latest(COURT_MAID_LINES);
  if (person(POND_MAID, M10_POND_MAID, SPRITE_MAID, WANDERS)) say_latest(POND_MAID_LINES);

  // The wounded villager carried in from the thorn wall, nursed in the
  // maids' room until he goes home to the village.
  if (person(VILLAGER, M10_VILLAGER, SPRITE_YOUNG_MAN, flag(FLAG_THORN_WALL) ? STANDS : GONE))
    say_latest(VILLAGER_LINES);

  if (thing(GUEST_BED, M10_GUEST_BED)) guest_bed();
  if (thing(MOON_MIRROR, M10_MOON_MIRROR)) read_out({latest(MIRROR_LINES)});
}

}  // namespace

void script_map_10() {
  if (!on_map(MAP_MANSION)) return;

  household();
  shops();
  the_evening();

  warp_tile(EXIT_1, M10_EXIT1, MAP_WORLD, M1_MANSION_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M10_EXIT2, MAP_WORLD, M1_MANSION_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_3, M10_EXIT3, MAP_WORLD, M1_MANSION_ARRIVAL, FX_CLOSE, FX_JOIN);
  // The terrace is reached only by the host's warps; its stairs lead back
  // down into the moon hall.
  warp_tile(TERRACE_STAIRS, M10_TERRACE_STAIRS, MAP_MANSION, M10_HALL_RETURN, FX_CLOSE, FX_OPEN);
}
