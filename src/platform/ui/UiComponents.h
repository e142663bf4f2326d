#pragma once

// Registers the widget components under their content names: Canvas, UIRect,
// Text, Image, Button, Shadow, ScrollView. Safe to call more than once.
void RegisterUiComponents();
