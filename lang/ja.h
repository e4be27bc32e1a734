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
};
// clang-format on

}  // namespace lang
