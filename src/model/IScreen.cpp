/*
 * Hands out weak screen references by aliasing: they point here but count m_lifetime.
 */
#include "model/IScreen.h"

IScreen::IScreen()
    : m_lifetime(std::make_shared<char>())
{
}

IScreen::~IScreen() = default;

std::weak_ptr<IScreen> IScreen::weakReference() { return std::shared_ptr<IScreen>(m_lifetime, this); }

void IScreen::updateBuildBar(const BuildBarState&) {}
