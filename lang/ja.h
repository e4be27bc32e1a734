// Every text the game and its front ends show a player, in the design's
// Japanese exactly as it stands (the help and the page add an English half of
// their own). The designs and front ends ask for a text by its key through
// lang/texts.h; the page's build reads this file too (frontends/web/fonts.py
// for its fonts), so each entry stays on one line, as {"key", "text"},.
// Another language is another table with the same keys, in the same order.
#pragma once

#include "lang/entry.h"

namespace lang {

// clang-format off
inline constexpr Entry kJapanese[] = {
    // The title screen.
    {"Form4.Caption",                "ZAPPOLO!"},
    {"Form4.Label1.Caption",         "ZAPPOLO!!"},
    {"Form4.Command1(0).Caption",    "楽にはじめる"},
    {"Form4.Command1(1).Caption",    "厳しくはじめる"},
    {"Form4.Label2.Caption",         "ヘルプはＦ１を押すと出ます"},
    // The story screen.
    {"Form1.Caption",                "story"},
    {"Form1.Command1.Caption",       "Skip"},
    // The stage screen; the status line and the bonus put numbers between
    // their parts.
    {"Form2.Caption",                "ZAPPOLO"},
    {"Form2.Label4.Caption",         "こうして世界の平和は公衆便所で救われたのであった。ありがとう便所マニア！！"},
    {"Form2.Label3.Caption",         "BONUS"},
    {"Form2.Label3.points",          "PTS"},
    {"Form2.Label2.Caption",         "クリックするとポーズがかかります　ｷｰボードならA"},
    {"Form2.coo.Caption",            "HITs!"},
    {"Form2.Label1.Caption",         "この中でマウスをまわしたほうに進みます"},
    {"Form2.Lab.score",              "SCORE:"},
    {"Form2.Lab.life",               " LIFE:"},
    {"Form2.Lab.stage",              " STAGE:"},
    // The result screen.
    {"Form3.Caption",                "エンガチョ（死語）扱い"},
    {"Form3.Command1.Caption",       "やめる"},
    {"Form3.Text1.points",           "POINT:"},
    // What a live front end lays over the screen while the player is away.
    {"away.mark",                    "一時停止 / Paused"},
    // The help document F1 opens, and the desktop's window around it.
    {"help.Caption",                 "ZAPPOLO ヘルプ / Help"},
    {"help.title",                   "ZAPPOLO!!  ヘルプ / Help"},
    {"help.about(0)",                "公衆トイレの中を、部屋から部屋へ男を進めるゲームです。"},
    {"help.about(1)",                "右から歩いてくる敵を突き飛ばして点を取り、空いた個室に隠れてかわします。"},
    {"help.about(2)",                "敵にぶつかると残りが一人減ります。右端まで行くと次の部屋へ進みます。"},
    {"help.about(3)",                "Steer a man through a public toilet block, room by room. Lunge to knock"},
    {"help.about(4)",                "away the enemies walking in from the right, or hide in a free stall."},
    {"help.about(5)",                "An enemy that walks into you costs a life; the right edge leads on."},
    {"help.Form4",                   "タイトル画面 / Title screen"},
    {"help.Form4(0)",                "「楽にはじめる」敵5人 / easy, five enemies"},
    {"help.Form4(1)",                "「厳しくはじめる」敵9人 / hard, nine enemies"},
    {"help.Form4(2)",                "Space・Enter: 選んだボタンを押す / press the chosen button"},
    {"help.Form4(3)",                "Tab: 次のボタン / next button    マウス: クリック / mouse: click"},
    {"help.Form1",                   "ストーリー画面 / Story"},
    {"help.Form1(0)",                "Skip: 物語をとばす / skip the story"},
    {"help.Form2",                   "ステージ画面 / Stage"},
    {"help.Form2(0)",                "← →: 歩く / walk           Z: 突き / lunge"},
    {"help.Form2(1)",                "X: 個室に入る・出る / step into or out of a stall"},
    {"help.Form2(2)",                "A: 一時停止・再開 / pause and resume"},
    {"help.Form2(3)",                "ほかのキー: 止まる / any other key: stop walking"},
    {"help.Form2(4)",                "黄色い帯の上でマウス / mouse over the yellow strip:"},
    {"help.Form2(5)",                "  左右に動かす: 歩く向き / move left or right: steer"},
    {"help.Form2(6)",                "  左ボタン: 突き / left button: lunge"},
    {"help.Form2(7)",                "  右ボタン: 個室 / right button: stall in or out"},
    {"help.Form2(8)",                "  中ボタン: 一時停止 / middle button: pause"},
    {"help.Form2(9)",                "水色の帯をクリック: 一時停止・再開 / click the blue strip: pause"},
    {"help.Form2(10)",               "ゲームパッド / gamepad: 十字 ← → 歩く, A = Z, B = X, Start = A"},
    {"help.Form3",                   "結果画面 / Result"},
    {"help.Form3(0)",                "やめる: ゲームを終える / quit the game"},
    {"help.anywhere(0)",             "F1: このヘルプ / this help    Esc: 閉じる / close"},
    {"help.anywhere(1)",             "ヘルプを開いている間、ゲームは止まります。 / The game waits while the help is open."},
    // The page around the canvas: frontends/web/shell/ says {{key}} where
    // each goes, and the page's build fills them in (frontends/web/page_words.py).
    {"page.pad-button.title-off",    "ゲームパッド: オフ (F2) / Game pads: off (F2)"},
    {"page.pad-button",              "パッド / Pad"},
    {"page.help-button.label",       "ヘルプ / Help"},
    {"page.help-button.title",       "ヘルプ / Help (F1)"},
    {"page.fullscreen-button.label",  "全画面 / Full screen"},
    {"page.fullscreen-button.title",  "全画面 / Full screen (F11)"},
    {"page.close-button.label",      "閉じる: ゲームを終える / Close: end the game"},
    {"page.close-button.title",      "閉じる: ゲームを終える / Close: end the game (F4)"},
    {"page.screen.label",            "ZAPPOLO!! のゲーム画面 / the ZAPPOLO!! game screen"},
    {"page.touch.label",             "タッチ操作 / Touch controls"},
    {"page.touch-hint",              "黄色い帯をなぞると歩く向き、たたくと突き。? にすべて。 / Drag along the yellow strip to steer, tap it to lunge; ? tells the rest."},
    {"page.touch.left.label",        "左へ歩く / Walk left"},
    {"page.touch.left",              "左"},
    {"page.touch.right.label",       "右へ歩く / Walk right"},
    {"page.touch.right",             "右"},
    {"page.touch.z.label",           "突き / Lunge"},
    {"page.touch.z",                 "突"},
    {"page.touch.x.label",           "個室に入る・出る / Into or out of a stall"},
    {"page.touch.x",                 "個室"},
    {"page.touch.a.label",           "一時停止・再開 / Pause and resume"},
    {"page.touch.a",                 "停止"},
    {"page.ended",                   "ゲームは終わりました。 / The game has ended."},
    {"page.again-button",            "もう一度遊ぶ / Play again"},
    {"page.loading",                 "読み込み中… / Loading…"},
    {"page.noscript",                "このゲームには JavaScript が要ります。このページでスクリプトを有効にしてください。 / This game needs JavaScript: turn scripts on for this page."},
    {"page.touch-help",              "タッチ画面 / Touch screen"},
    {"page.touch-help(0)",           "← →: 歩く（押している間） / walk, while held      突: 突き / lunge"},
    {"page.touch-help(1)",           "個室: 個室に入る・出る / into or out of a stall      停止: 一時停止・再開 / pause and resume"},
    {"page.touch-help(2)",           "黄色い帯の上を指でなぞる: 歩く向き / drag along the yellow strip: steer"},
    {"page.touch-help(3)",           "  帯をたたく: 突き / tap it: lunge      長押し: 個室 / press and hold: stall"},
    {"page.touch-help(4)",           "水色の帯をたたく: 一時停止・再開 / tap the blue strip: pause and resume"},
    {"page.touch-help(5)",           "キーかパッドを使うと、タッチのボタンは隠れます。 / The touch buttons step aside once a key or a pad is used."},
    {"page.help.close",              "閉じる / Close"},
    {"page.fullscreen-button",       "□"},
    {"page.close-button",            "×"},
    {"page.touch.left.mark",         "←"},
    {"page.touch.right.mark",        "→"},
    {"page.title",                   "ZAPPOLO!! – {screen}"},
    {"page.title.Form4",             "タイトル / Title"},
    {"page.title.Form1",             "ストーリー / Story"},
    {"page.title.Form2",             "ステージ / Stage"},
    {"page.title.Form3",             "結果 / Result"},
    {"page.pad-button.title-on",     "ゲームパッド: オン (F2) / Game pads: on (F2)"},
    {"page.title.ended",             "終わり / Ended"},
    {"page.loading.progress",        "読み込み中… {arrived} / {parts} / Loading… {arrived} of {parts}"},
    {"page.loading.missing",         "{file} を読み込めませんでした。 / Could not load {file}."},
    {"page.loading.file",            "ファイルから直接開いたページは、ブラウザーの決まりで部品を読み込めません。make serve などのサーバーから開いてください。 / Opened from a file, the page may not load its parts (the browser's rule for file://): open it from a server, such as make serve."},
    {"page.loading.no-wasm",         "このブラウザーでは WebAssembly が使えません（切ってあるか、古すぎます）。 / This browser cannot run WebAssembly (it is turned off, or the browser is too old)."},
    {"page.notice.updated",          "新しい版になりました。 / The game is now its new version."},
    {"page.notice.offline",          "これからはネットにつながなくても遊べます。 / From now on the game plays without a network too."},
    {"page.notice.next-visit",       "新しい版を受け取りました。次に開いたときから遊べます。 / A new version has arrived: it plays from your next visit."},
    {"page.manifest.description",    "公衆トイレの中を部屋から部屋へ進むアクションゲーム / An arcade game through a public toilet block, room by room"},
};
// clang-format on

}  // namespace lang
