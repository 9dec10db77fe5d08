#include "pending_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_procedures.h"
#include "layout.h"

namespace velmar::ui {
namespace {

// Writes down what reaches the painter, in order.
class LoggingPainter final : public BoardPainter {
public:
    void PaintSquare(std::int16_t iField, Colour colour) override
    {
        log.push_back("paint " + std::to_string(iField) + " " + std::to_string(colour));
    }
    void PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place) override
    {
        log.push_back("place " + std::to_string(iDame) + " " + std::to_string(top) + "," + std::to_string(left) + " " +
                      place);
    }
    void RaiseMarker(std::int16_t iDame) override { log.push_back("raise " + std::to_string(iDame)); }
    void NameSquare(std::int16_t iField, const std::string& name) override
    {
        log.push_back("name " + std::to_string(iField) + " " + name);
    }

    std::vector<std::string> log;
};

class BoardRecordTest : public ::testing::Test {
protected:
    LoggingPainter painter;
    Texts texts;
    PendingBoard board{painter, texts};
};

TEST_F(BoardRecordTest, MarkersWaitForTheBoardToBeShownAndOnlyTheirLastPlaceArrives)
{
    board.MoveMarker(1, static_cast<std::int16_t>(layout::DameTop(0)), static_cast<std::int16_t>(layout::DameLeft(0)));
    board.MarkerToFront(1);
    board.MoveMarker(1, static_cast<std::int16_t>(layout::DameTop(2)), static_cast<std::int16_t>(layout::DameLeft(4)));
    board.MarkerToFront(0);
    board.MarkerToFront(1);
    EXPECT_TRUE(painter.log.empty());

    board.Show();
    EXPECT_EQ(painter.log, (std::vector<std::string>{
                               "place 1 1375,3340 auf Zeile 3, Spalte 5",
                               "name 20 Zeile 3, Spalte 5: Dame 2",
                               "raise 0",
                               "raise 1",
                           }));
    painter.log.clear();
    board.Show();
    EXPECT_TRUE(painter.log.empty()) << "nothing moved since";
}

TEST_F(BoardRecordTest, ASquaresColourAndNameReachThePainterAtOnceAndOnlyWhenTheyChange)
{
    board.SetSquareColour(5, kOccupiedSquareColour);
    board.SetSquareColour(5, kOccupiedSquareColour);
    board.SetSquareColour(5, kHintSquareColour);
    EXPECT_EQ(painter.log, (std::vector<std::string>{
                               "paint 5 " + std::to_string(kOccupiedSquareColour),
                               "name 5 Zeile 1, Spalte 6: frei, besetzt",
                               "paint 5 " + std::to_string(kHintSquareColour),
                               "name 5 Zeile 1, Spalte 6: frei, Tipp",
                           }));
}

TEST_F(BoardRecordTest, AMarkerLeavingASquareFreesItsName)
{
    board.MoveMarker(0, static_cast<std::int16_t>(layout::DameTop(0)), static_cast<std::int16_t>(layout::DameLeft(0)));
    board.Show();
    board.MoveMarker(0, static_cast<std::int16_t>(layout::DameTop(0)),
                     static_cast<std::int16_t>(layout::DameLeft(kParkingColumn)));
    painter.log.clear();
    board.Show();
    EXPECT_EQ(painter.log, (std::vector<std::string>{
                               "place 0 375,340 neben dem Brett",
                               "name 0 Zeile 1, Spalte 1: frei",
                           }));
}

}  // namespace
}  // namespace velmar::ui
