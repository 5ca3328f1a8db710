/*
 * Defines the constructor and the defaulted destructor of the abstract service-link base class.
 */
#include "connection/controllerimpl.h"

ControllerImpl::ControllerImpl(QObject *parent)
    : QObject(parent)
{
}

ControllerImpl::~ControllerImpl() = default;
