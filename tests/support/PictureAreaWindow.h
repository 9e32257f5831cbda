#pragma once
// A training window's picture area as the media code finds it by name: the card-box
// picture picBox and the three displays imgBitmap, picAvi and rtfDisplay, hidden.
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"

#include <QLabel>
#include <QWidget>

struct TrainingWindow {
    QWidget window;
    QWidget* picBox = new QWidget(&window);
    QLabel* imgBitmap = new QLabel(&window);
    PictureBox* picAvi = new PictureBox(&window);
    RichTextBox* rtfDisplay = new RichTextBox(&window);
    TrainingWindow(int width, int height) {
        picBox->setObjectName("picBox");
        imgBitmap->setObjectName("imgBitmap");
        picAvi->setObjectName("picAvi");
        rtfDisplay->setObjectName("rtfDisplay");
        window.resize(width, height);
        imgBitmap->hide();
        picAvi->hide();
        rtfDisplay->hide();
    }
};
